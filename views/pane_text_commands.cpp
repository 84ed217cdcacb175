// Copy, append, copy all, find, print and Copy HTML Source on a pane's viewer.
#include "views/pane_text_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <memory>

#include "library/settings.h"
#include "library/startup_state.h"
#include "platform/qt/message_service.h"
#include "views/find_window.h"
#include "views/view_host.h"

namespace kvx {

namespace {

// Printing keeps 2 cm around the text.
constexpr double kPrintMarginMm = 20.0;

}  // namespace

TPaneTextCommands::TPaneTextCommands(QTextBrowser& view, QWidget& owner)
    : QObject(&owner), view_(view), owner_(owner) {}

void TPaneTextCommands::SetFindCaption(const QString& caption, std::function<void()> revealPanel) {
    findCaption_ = caption;
    revealPanel_ = std::move(revealPanel);
}

bool TPaneTextCommands::HasSelection() const { return view_.textCursor().hasSelection(); }

QString TPaneTextCommands::SelectedText() const {
    // The selection's own text keeps paragraph separators; the clipboard wants lines.
    return view_.textCursor().selection().toPlainText();
}

void TPaneTextCommands::CopySelection() {
    if (!HasSelection()) return;
    if (Settings().ForcePlainTextCopy) QApplication::clipboard()->setText(SelectedText());
    else view_.copy();
}

void TPaneTextCommands::AppendSelection() {
    if (!HasSelection()) return;
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(clipboard->text() + QStringLiteral("\r\n") + SelectedText());
}

void TPaneTextCommands::CopyAll() {
    view_.selectAll();
    CopySelection();
    QTextCursor cursor = view_.textCursor();
    cursor.clearSelection();
    view_.setTextCursor(cursor);
}

void TPaneTextCommands::CopyHtmlSource(const QString& source) { QApplication::clipboard()->setText(source); }

bool TPaneTextCommands::FindInText(const QString& text, bool forward, bool matchCase) {
    QTextDocument::FindFlags flags;
    if (!forward) flags |= QTextDocument::FindBackward;
    if (matchCase) flags |= QTextDocument::FindCaseSensitively;
    if (beforeFind_) beforeFind_();
    if (!text.isEmpty() && view_.find(text, flags)) return true;
    QApplication::beep();
    return false;
}

void TPaneTextCommands::OpenFind() {
    if (!findWindow_) findWindow_ = new TDlgFindInDisplayedText(&owner_);
    const QString selected = SelectedText().trimmed();
    if (!selected.isEmpty()) {
        findWindow_->SetFindText(selected);
    } else {
        QTextCursor cursor = view_.textCursor();
        cursor.movePosition(QTextCursor::Start);
        view_.setTextCursor(cursor);
    }
    findWindow_->OpenFind(findCaption_, [this](const QString& text, bool forward, bool matchCase) {
        if (revealPanel_) revealPanel_();
        return FindInText(text, forward, matchCase);
    });
}

void TPaneTextCommands::Print() {
    if (!host_) return;
    if (StartupState().NoPrinter) {
        host_->Messages().Show(TMessageKind::Warning, "", "No printers installed.");
        return;
    }
    // Screen resolution: at printer resolution small capitals and pixel margins are lost.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageMargins(QMarginsF(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm),
                           QPageLayout::Millimeter);
    std::unique_ptr<QTextDocument> copy(view_.document()->clone());
    copy->setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    const int pages = std::max(1, copy->pageCount());
    QPrintDialog dialog(&printer, &owner_);
    dialog.setMinMax(1, pages);
    dialog.setFromTo(1, pages);
    host_->ShowStatus("Printing...");
    if (host_->Messages().Exec(dialog) == QDialog::Accepted) copy->print(&printer);
    host_->ShowStatus("");
}

}  // namespace kvx
