// The view tests' recording main window and picture folder.
#include "tests/views/view_fixtures.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>
#include <filesystem>

#include "platform/exception.h"
#include "tests/support/fixtures.h"

namespace kvx::test {

namespace {

std::string Name(const TZBDictionaryModule& module) { return module.Abbreviation(); }

}  // namespace

std::string ArtefactFolder() {
    const std::string folder = std::string(KVX_ARTEFACT_DIR) + "/";
    std::filesystem::create_directories(folder);
    return folder;
}

QPalette DarkPalette() {
    const QColor window(0x31, 0x36, 0x3B), base(0x23, 0x26, 0x29), text(0xEF, 0xF0, 0xF1);
    // The shades of a theme (light, mid, dark, shadow) follow from its button colour.
    QPalette p(window, window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
    p.setColor(QPalette::HighlightedText, text);
    p.setColor(QPalette::Link, QColor(0x1D, 0x99, 0xF3));
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    return p;
}

// The widgets hear of a new application palette through posted events.
TDesktopPalette::TDesktopPalette(const QPalette& palette) : previous_(QApplication::palette()) {
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

TDesktopPalette::~TDesktopPalette() {
    QApplication::setPalette(previous_);
    QCoreApplication::processEvents();
}

std::vector<std::string> UnreadableRuns(const QTextBrowser& text, double minRatio) {
    auto rgb = [](const QColor& c) { return RgbColor(c.red(), c.green(), c.blue()); };
    const QTextDocument& document = *text.document();
    std::vector<std::string> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.text().trimmed().isEmpty()) continue;
            const QTextCharFormat format = fragment.charFormat();
            const QColor fore = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                                : text.palette().color(QPalette::Text);
            QColor back = text.palette().color(QPalette::Base);
            QTextCursor at(const_cast<QTextDocument*>(&document));
            at.setPosition(fragment.position());
            if (const QTextTable* table = at.currentTable()) {
                const QTextCharFormat cell = table->cellAt(at).format();
                if (cell.hasProperty(QTextFormat::BackgroundBrush)) back = cell.background().color();
            }
            if (format.hasProperty(QTextFormat::BackgroundBrush)) back = format.background().color();
            const double ratio = ContrastRatio(rgb(fore), rgb(back));
            if (ratio < minRatio)
                runs.push_back(Format("\"%s\": %s on %s (%.2f)", fragment.text().left(40).toStdString().c_str(),
                                      fore.name().toStdString().c_str(), back.name().toStdString().c_str(), ratio));
        }
    return runs;
}

void TRecordingHost::ShowBibleVerse(int verse, bool selectLabel) {
    Calls.push_back(Format("verse %d %s", verse, selectLabel ? "select" : "-"));
}

void TRecordingHost::ShowModuleInformation(const TZBBibleModule& bible) { Calls.push_back("info " + bible.Abbreviation()); }

void TRecordingHost::ShowCommentaryEntry(int index, int entry) { Calls.push_back(Format("commentary %d %d", index, entry)); }

void TRecordingHost::ShowBookEntry(TZBDictionaryModule& book, int entry, int highlightVerse) {
    Calls.push_back(Format("book %s %d %d", Name(book).c_str(), entry, highlightVerse));
}

void TRecordingHost::ShowBookReferences(const TBookReferences& references) {
    std::string entries;
    for (uint16_t e : references.Entries) entries += (entries.empty() ? "" : ",") + std::to_string(e);
    Calls.push_back(Format("references %s %d %s", Name(*references.Book).c_str(), references.Verse, entries.c_str()));
    LastReferences = references;
}

void TRecordingHost::ShowVerseList(const std::string& title, TZBBibleModule* bible, const TVerseList& verses,
                                   const TZBSearchKeysData& /*query*/) {
    Calls.push_back(Format("list %s %s %zu", title.c_str(), bible ? bible->Abbreviation().c_str() : "-", verses.size()));
    LastVerseList = verses;
}

void TRecordingHost::SearchBible(const std::string& text, const TZBBibleModule* bible) {
    Calls.push_back("search " + text + " " + (bible ? bible->Abbreviation() : "-"));
}

void TRecordingHost::EditUserCommentary(int index, int entry) { Calls.push_back(Format("edit %d %d", index, entry)); }

std::vector<std::string> TRecordingHost::Requests() const {
    std::vector<std::string> requests;
    for (const std::string& call : Calls)
        if (call != "panel" && call.rfind("status ", 0) != 0) requests.push_back(call);
    return requests;
}

}  // namespace kvx::test
