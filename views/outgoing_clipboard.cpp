// The clipboard item of outgoing text.
#include "views/outgoing_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "library/settings.h"
#include "render/passage_export.h"

namespace kvx {

QMimeData* OutgoingMimeData(std::string_view plain, std::string_view html, bool utf8) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(OutgoingText(plain, utf8, TOutgoingForm::Plain)));
    if (!html.empty() && !Settings().ForcePlainTextCopy)
        data->setHtml(QString::fromStdString(OutgoingText(html, utf8, TOutgoingForm::Html)));
    return data;
}

void CopyOutgoing(std::string_view plain, std::string_view html, bool utf8) {
    QApplication::clipboard()->setMimeData(OutgoingMimeData(plain, html, utf8));
}

}  // namespace kvx
