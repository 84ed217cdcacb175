// Hostile verse texts on the chapter page: the texts are written into a small Bible
// with the project's own writer, so every input reaches the page builder as a module
// the reader accepts, and the page is built in every display mode, with and without
// footnotes, against a comparison Bible in the other encoding; the copy styles take
// the same verses. The input layout is fuzz::PassagePageInput's.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/bible_module_writer.h"
#include "engine/paragraph_map.h"
#include "fuzz/fuzz_support.h"
#include "modules/strongs_data.h"
#include "modules/strongs_data_writer.h"
#include "platform/exception.h"
#include "render/passage_format.h"
#include "render/passage_page.h"

namespace kvx {
namespace {

namespace in = fuzz::page_input;

// Two books of three, two and one verses: enough for chapter and book boundaries.
TVersification SmallVersification() {
    TVersification v;
    v.Books.push_back({"First", "Fi", {3, 2}});
    v.Books.push_back({"Second", "Se", {1}});
    return v;
}

// Words for a few numbers only, so that most markers name a number the tables lack.
const TZBStrongsDataModule& StrongsData() {
    static const std::unique_ptr<TZBStrongsDataModule> data = [] {
        const std::vector<TStrongsEntry> hebrew(12, {"\u05D0\u05D1", "ab"}), greek(9, {"\u03B1\u03B3", "ag"});
        const std::string bytes = BuildStrongsData(hebrew, greek);
        const std::string path = fuzz::ScratchFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), ".zb4");
        return std::make_unique<TZBStrongsDataModule>(path);
    }();
    return *data;
}

// Every second verse starts a paragraph.
const TParagraphMap& Paragraphs() {
    static const TParagraphMap map = [] {
        std::vector<uint8_t> starts(kStandardVerseCount);
        for (size_t i = 0; i < starts.size(); i += 2) starts[i] = 1;
        TParagraphMap loaded;
        loaded.Load(fuzz::ScratchFile(starts.data(), starts.size(), ".pmap"));
        return loaded;
    }();
    return map;
}

// None when the writer refuses the texts (a verse too long for the format).
std::unique_ptr<TZBBibleModule> OpenBible(const TBibleModuleSource& source, const char* extension) {
    std::string bytes;
    try {
        bytes = BuildBibleModule(source);
    } catch (const Exception&) {
        return nullptr;
    }
    const std::string path = fuzz::ScratchFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), extension);
    return std::make_unique<TZBBibleModule>(path);
}

void Run(const uint8_t* data, size_t size) {
    if (size < 2) return;
    const uint8_t moduleSwitches = data[0], pageSwitches = data[1];
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    std::vector<std::string_view> lines;
    for (size_t start = 0;;) {
        const size_t end = rest.find(in::kLineEnd, start);
        lines.push_back(rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }

    TBibleModuleSource source;
    source.ModuleName = "Fuzz Page";
    source.Abbreviation = "FZP";
    source.Versification = SmallVersification();
    source.HasStrongs = moduleSwitches & in::kStrongs;
    source.HasFootnotes = moduleSwitches & in::kFootnotes;
    source.HasSuppliedWords = moduleSwitches & in::kSuppliedWords;
    source.UseModuleFont = moduleSwitches & in::kModuleFont;
    source.FontName = "Fuzz Font";
    source.IsUTF8 = moduleSwitches & in::kUtf8;
    const int verseCount = source.Versification.VerseCount();
    for (int v = 0; v < verseCount; ++v) {
        const size_t line = static_cast<size_t>(v) + 1;
        if (line < lines.size()) source.Verses.emplace_back(std::string(lines[line]));
        else source.Verses.emplace_back(std::nullopt);
    }
    std::unique_ptr<TZBBibleModule> bible = OpenBible(source, ".page.zb5bible");
    source.Abbreviation = "CMP";
    source.IsUTF8 = !source.IsUTF8;
    std::unique_ptr<TZBBibleModule> compare = OpenBible(source, ".compare.zb5bible");
    if (!bible || !compare) return;
    bible->SetStrongsLinks(source.HasStrongs);
    compare->SetStrongsLinks(source.HasStrongs);

    // The query's hits are marked on the page; a query the parser refuses marks none.
    TZBSearchKeysData keys;
    try {
        TVerseList found;
        bible->SearchQuery(lines[0], 0, found, -1, -1, keys);
    } catch (const Exception&) {
        keys = {};
    }

    // Each verse once, a separator, then the last and the first again.
    TVerseList verses;
    for (int v = 1; v <= verseCount; ++v) verses.push_back(static_cast<uint16_t>(v));
    verses.push_back(kVerseListSeparator);
    verses.push_back(static_cast<uint16_t>(verseCount));
    verses.push_back(1);

    TPassagePageInput page;
    page.Bible = bible.get();
    page.Verses = &verses;
    page.SearchKeys = &keys;
    page.StrongsData = &StrongsData();
    page.ParagraphMap = &Paragraphs();
    page.PreviousChapterLink = page.NextChapterLink = pageSwitches & in::kChapterLinks;
    page.Paged = pageSwitches & in::kPaged;
    page.PageStart = pageSwitches & 7;  // the low switches double as a start inside the short list
    TPropertiesBibleView& p = page.Properties;
    p.BackgroundColor = RgbColor(255, 255, 255);
    p.TextColor = RgbColor(0, 0, 0);
    p.NoteColumnColor = pageSwitches & in::kNoteColumnColor ? RgbColor(240, 240, 224) : p.BackgroundColor;
    p.ParagraphMarks = pageSwitches & in::kParagraphMarks;
    p.ItalicsMode = pageSwitches >> in::kItalicsShift;
    // Columns, paragraphs, linked labels and the comparison Bible, each on and off;
    // paragraph reading has neither columns nor a comparison, so those are skipped.
    for (int layout = 0; layout < 32; ++layout) {
        p.ColumnMode = layout & 1;
        p.ParaMode = layout & 2;
        page.ReferencesAsLinks = layout & 4;
        page.CompareBible = layout & 8 ? compare.get() : nullptr;
        p.ShowFootnotes = layout & 16;
        if (p.ParaMode && (p.ColumnMode || page.CompareBible)) continue;
        (void)BuildPassagePage(page);
    }

    for (int style = 0; style < 10; ++style)
        for (bool html : {false, true}) {
            const TVerseExportFormat format{style, (style & 1) != 0, (style & 2) != 0, (style & 4) != 0};
            (void)FormatPassage(1, verseCount, *bible, html, format, &StrongsData(), p);
        }
}

}  // namespace
}  // namespace kvx

// The page and the copy styles raise nothing for a module the reader opened: an
// exception that gets here is a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvx::Run(data, size);
    return 0;
}
