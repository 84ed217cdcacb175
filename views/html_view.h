// THtmlBrowser: every HTML display of the program's windows (the panes, the link
// pop-ups) is one of these. The HTML comes from modules, often from third parties, so
// whatever a page names outside itself is never fetched: a picture, a style sheet or
// any other resource comes back empty, whatever its address (a file, a device, a pipe),
// and a link is reported, never followed. Qt's own browser would read such a file by
// itself, which lets an entry show any file of the machine or hang the program on
// "/dev/zero" or a pipe.
#pragma once

#include <QString>
#include <QTextBrowser>

namespace kvx {

class THtmlBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit THtmlBrowser(QWidget* parent = nullptr);

    // What every resource a page names is: a picture is one transparent pixel, any
    // other resource a blank text. Nothing is read.
    QVariant loadResource(int type, const QUrl& name) override;
};

// Text that a Qt label or tool tip shows as it is: Qt takes a text that begins like
// HTML for HTML and then loads what it names, so text from modules goes through this
// (which leaves a text that does not look like HTML as it is).
QString LabelPlainText(const QString& text);

}  // namespace kvx
