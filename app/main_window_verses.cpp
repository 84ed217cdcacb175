// Copy Verse(s), Display Verse(s), Export Verses to File, Print Verse(s) and Printer
// Setup: the verse dialog chooses a Bible and verses, FormatPassages writes them in the
// "Export Format" style, and OutgoingText makes them ready to leave the program.
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <iostream>

#include "app/main_window.h"
#include "library/main_commands.h"
#include "library/settings.h"
#include "library/startup_state.h"
#include "platform/ansi_text.h"
#include "platform/exception.h"
#include "platform/file_util.h"
#include "platform/qt/global_hot_key.h"
#include "platform/qt/message_service.h"
#include "platform/user_folders.h"
#include "render/passage_export.h"
#include "views/bible_view.h"
#include "views/export_verses_dialog.h"
#include "views/outgoing_clipboard.h"
#include "views/view_display.h"

namespace kvx {

namespace {

constexpr double kPrintMarginMm = 20.0;
constexpr const char* kPrintFileName = "Karvelindorax Verses.pdf";
constexpr int kAllPagesLast = 9999;
constexpr const char* kTextFilter = "Text files (*.txt)";
constexpr const char* kHtmlFilter = "HTML files (*.html *.htm)";

}  // namespace

std::optional<TMain::TChosenVerses> TMain::ChooseVerses(const char* caption, int helpTopic, bool formatButton) {
    if (!exportDialog_) {
        exportDialog_ = new TDLGExportVerses(this);
        exportDialog_->SetServices(context_.Messages, context_.Help);
    }
    exportDialog_->Prepare(caption, helpTopic, library_, bibleView_->CurrentIndex(), exportHistory_);
    exportDialog_->SetFormatButtonVisible(formatButton);
    const int result = Messages().Exec(*exportDialog_);
    exportHistory_ = exportDialog_->History();
    const int index = exportDialog_->BibleIndex();
    const auto& bibles = library_.BibleModules();
    if (result != QDialog::Accepted || exportDialog_->Ranges().empty() || index < 0 ||
        static_cast<size_t>(index) >= bibles.size())
        return std::nullopt;
    return TChosenVerses{bibles[static_cast<size_t>(index)].get(), exportDialog_->Ranges()};
}

std::string TMain::FormatVerses(const TChosenVerses& chosen, bool html) const {
    return FormatPassages(chosen.Ranges, *chosen.Bible, html, VerseExportFormat(Settings()), library_.StrongsData(),
                          Settings().BibleText);
}

bool TMain::CopyVersesCommand() {
    const auto chosen = ChooseVerses("Copy Verse(s)", kCopyVersesHelpTopic, true);
    if (!chosen) return false;
    ShowStatus("Copying verses...");
    CopyOutgoing(FormatVerses(*chosen, false), FormatVerses(*chosen, true), chosen->Bible->IsUTF8());
    ShowStatus("");
    return true;
}

void TMain::StartHotKey() {
    if (hotKey_ || !Settings().HookVersePasteHotKey) return;
    hotKey_ = new TGlobalHotKey(this);
    if (!hotKey_->Register()) {
        // Said once, where the user and a log can see it.
        const std::string message = Format(kHotKeyUnavailableMessage, hotKey_->Unavailable().c_str());
        ShowStatus(message);
        std::cerr << "karvelindorax: " << message << "\n";
        return;
    }
    connect(hotKey_, &TGlobalHotKey::Pressed, this, &TMain::OnVersePasteHotKey);
}

void TMain::OnVersePasteHotKey(uint32_t foreground) {
    if (shutDown_) return;
    if (isMinimized()) showNormal();
    BringToFront();
    // The dialog is open already (a press while the first is handled): bring it forward.
    if (exportDialog_ && exportDialog_->isVisible()) {
        exportDialog_->raise();
        exportDialog_->activateWindow();
        exportDialog_->ReferenceBox()->setFocus();
        return;
    }
    if (hotKeyBusy_) return;
    hotKeyBusy_ = true;
    const bool copied = CopyVersesCommand();
    hotKeyBusy_ = false;
    if (!copied || !hotKey_ || foreground == 0 || foreground == static_cast<uint32_t>(winId())) return;
    // The window that was in front pastes, if it is still there to come back.
    if (hotKey_->Activate(foreground)) hotKey_->SendKeys("{^v}");
}

void TMain::DisplayVersesCommand() {
    const auto chosen = ChooseVerses("Display Verse(s)", kCopyVersesHelpTopic, false);
    if (!chosen) return;
    TVerseList verses;
    for (const TVerseRange& range : chosen->Ranges)
        for (int v = range.First; v <= range.Last; ++v) verses.push_back(static_cast<uint16_t>(v));
    ShowVerseList("User Verses", bibleView_->CurrentBible(), verses);
    focusVerseListPending_ = true;
}

void TMain::ExportVersesCommand() {
    const auto chosen = ChooseVerses("Export Verse(s) to File", kExportVersesHelpTopic, true);
    if (!chosen) return;
    QFileDialog save(this, QStringLiteral("Export Verse(s) to Text File"),
                     QString::fromStdString(context_.DocumentsFolder));
    save.setObjectName(QStringLiteral("SaveDialogExportVerses"));
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setNameFilters({QString::fromUtf8(kTextFilter), QString::fromUtf8(kHtmlFilter)});
    save.setDefaultSuffix(QStringLiteral("txt"));
    if (Messages().Exec(save) != QDialog::Accepted || save.selectedFiles().isEmpty()) return;
    const std::string fileName = save.selectedFiles().front().toStdString();
    const bool html = save.selectedNameFilter() == QString::fromUtf8(kHtmlFilter);
    ShowStatus("Exporting verses...");
    ExportVersesTo(*chosen, fileName, html);
    ShowStatus("");
}

bool TMain::ExportVersesTo(const TChosenVerses& chosen, const std::string& fileName, bool html) {
    const bool utf8 = chosen.Bible->IsUTF8();
    std::string data;
    if (html) {
        data = HtmlDocument(OutgoingText(FormatVerses(chosen, true), utf8, TOutgoingForm::Html),
                            OutgoingText(chosen.Bible->Abbreviation(), utf8, TOutgoingForm::Plain));
    } else {
        data = OutgoingText(FormatVerses(chosen, false), utf8, TOutgoingForm::Plain) + "\n";
    }
    try {
        WriteFileAtomically(fileName, data);
        return true;
    } catch (const std::exception& e) {
        Messages().Show(TMessageKind::Error, "",
                        Format("The verses could not be written to %s: %s", fileName.c_str(), e.what()));
        return false;
    }
}

QPrinter& TMain::Printer() {
    if (!printer_) {
        // Screen resolution, as the panes print: at printer resolution pixel sizes shrink.
        printer_ = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        printer_->setPageMargins(QMarginsF(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm),
                                 QPageLayout::Millimeter);
        // Without a printer the dialog prints to a file, named ready in the documents.
        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            printer_->setOutputFormat(QPrinter::PdfFormat);
            std::string folder = context_.DocumentsFolder;
            if (folder.empty()) folder = WithSlash(QDir::homePath().toStdString());
            printer_->setOutputFileName(QString::fromStdString(folder + kPrintFileName));
        }
    }
    return *printer_;
}

void TMain::PrintVersesCommand() {
    const auto chosen = ChooseVerses("Print Verse(s)", kPrintVersesHelpTopic, true);
    if (!chosen) return;
    ShowStatus("Preparing Print Job...");
    QPrinter& printer = Printer();
    // The hidden print viewer: the verses laid out at the page's size.
    QTextDocument document;
    QFont font = document.defaultFont();
    if (!Settings().BibleText.MainFont.empty()) font.setFamily(AnsiText(Settings().BibleText.MainFont));
    font.setPointSize(Settings().BibleText.MainSize);
    document.setDefaultFont(font);
    document.setHtml(QString::fromStdString(
        OutgoingText(FormatVerses(*chosen, true), chosen->Bible->IsUTF8(), TOutgoingForm::Html)));
    document.setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    const int pages = std::max(1, document.pageCount());
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialogVerses"));
    dialog.setMinMax(1, pages);
    dialog.setFromTo(1, pages);
    ShowStatus("Printing...");
    if (Messages().Exec(dialog) == QDialog::Accepted) {
        if (printer.printRange() == QPrinter::AllPages) printer.setFromTo(1, std::min(pages, kAllPagesLast));
        document.print(&printer);
    }
    ShowStatus("");
}

void TMain::BindVerseActions() {
    // Printing needs only a print dialog; a machine without printers prints to a file.
    auto canPrint = [] { return !StartupState().NoPrinter; };
    BindAction("ActionCopyVerses", {[this] { CopyVersesCommand(); }, {}, {}, {}});
    BindAction("ActionPopVerseList", {[this] { DisplayVersesCommand(); }, {}, {}, {}});
    BindAction("ActionExportVerses", {[this] { ExportVersesCommand(); }, {}, {}, {}});
    BindAction("ActionPrintVerses", {[this] { PrintVersesCommand(); }, canPrint, {}, {}});
    BindAction("ActionPrintSetup", {[this] {
                                        QPageSetupDialog dialog(&Printer(), this);
                                        dialog.setObjectName(QStringLiteral("PageSetupDialog"));
                                        Messages().Exec(dialog);
                                    },
                                    canPrint, {}, {}});
}

}  // namespace kvx
