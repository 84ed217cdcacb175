// The HTML display that loads nothing from outside its page.
#include "views/html_view.h"

#include <QImage>
#include <QTextDocument>

namespace kvx {

namespace {

// Qt falls back to reading a picture's file by its name when the resource it is given
// is no picture at all, so an empty answer would not do: the answer is a real picture.
QImage NoPicture() {
    static const QImage picture = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return image;
    }();
    return picture;
}

}  // namespace

THtmlBrowser::THtmlBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant THtmlBrowser::loadResource(int type, const QUrl&) {
    if (type == QTextDocument::ImageResource) return NoPicture();
    // Non-empty, or the document goes on to read the file itself.
    return QString(QLatin1Char(' '));
}

QString LabelPlainText(const QString& text) {
    // Qt decides with this same test whether a label's text is HTML.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

}  // namespace kvx
