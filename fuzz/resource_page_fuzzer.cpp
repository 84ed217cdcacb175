// Hostile entry text on the resource page, and hostile links under the pointer: the
// page is built from the input's title, subtitle and entry text with its highlight
// verse and search words, with and without one link per verse link, and every link
// line gets its pop-up text, with and without the lexicons, a current Bible and the
// KJV preview, and is read as a link to another entry. The input layout is fuzz::ResourcePageInput's.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "modules/resource_module_writer.h"
#include "library/resource_links.h"
#include "render/resource_page.h"

namespace kvx {
namespace {

namespace in = fuzz::resource_input;

// A lexicon of three entries, so that most Strong's numbers name none.
std::unique_ptr<TZBDictionaryModule> Lexicon(const char* code, const char* abbreviation) {
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("kvx-fuzz-lexicon-" + std::string(code))).string();
    std::filesystem::create_directories(folder);
    TResourceModuleSource source;
    source.ModuleName = abbreviation;
    source.Abbreviation = abbreviation;
    source.ModuleCode = code;
    source.Entries = {
        {"1", std::vector<std::string>{"<p><zbhebrew>&#1488;</zbhebrew> <b>'ab</b></p><p>father; See Hebrew 2</p>"}},
        {"2", std::vector<std::string>{"<html><head></head><body><p>second</p></body></html>"}},
        {"3", std::nullopt},
    };
    auto module = std::make_unique<TZBDictionaryModule>(WriteResourceModule(source, fuzz::StandardBible(), folder));
    std::filesystem::remove_all(folder);  // the mapping keeps the file alive
    return module;
}

TZBDictionaryModule& Hebrew() {
    static const std::unique_ptr<TZBDictionaryModule> lexicon = Lexicon("StrHeb", "HEB");
    return *lexicon;
}
TZBDictionaryModule& Greek() {
    static const std::unique_ptr<TZBDictionaryModule> lexicon = Lexicon("StrGrk", "GRK");
    return *lexicon;
}

void Run(const uint8_t* data, size_t size) {
    if (size < in::kHeaderSize) return;
    const uint8_t switches = data[0];
    const int highlightVerse = data[1] | data[2] << 8, highlightEnd = data[3] | data[4] << 8;
    const std::string_view rest(reinterpret_cast<const char*>(data + in::kHeaderSize), size - in::kHeaderSize);
    std::vector<std::string_view> lines;
    for (size_t start = 0;;) {
        const size_t end = rest.find(in::kLineEnd, start);
        lines.push_back(rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    lines.resize(std::max<size_t>(lines.size(), 4));

    // The search words as a search leaves them: one node per word.
    TZBSearchKeysData keys;
    for (size_t start = 0; start < lines[0].size();) {
        size_t end = lines[0].find(' ', start);
        if (end == std::string_view::npos) end = lines[0].size();
        if (end > start) keys.Nodes.push_back({{{{std::string(lines[0].substr(start, end - start))}}}});
        start = end + 1;
    }

    TZBBibleModule& bible = fuzz::StandardBible();
    TResourcePageInput page;
    page.Title = lines[1];
    page.Subtitle = lines[2];
    page.Html = lines[3];
    page.HighlightVerse = highlightVerse;
    page.HighlightEnd = highlightEnd;
    page.ReferenceBible = &bible;
    page.SearchKeys = &keys;
    page.Background = RgbColor(data[1], data[2], data[3]);
    for (bool multiple : {false, true}) {
        page.LinkMultipleVerses = multiple;
        const TResourcePage built = BuildResourcePage(page);
        for (uint16_t verse : ReferencedVerseList(built.ReferencedVerses))
            if (verse < 1 || verse > bible.VerseCount()) __builtin_trap();
    }

    TResourcePopupContext context;
    context.CurrentBible = switches & in::kCurrentBible ? &bible : nullptr;
    context.KJVBible = &bible;
    context.PreviewWithKJV = switches & in::kPreviewWithKJV;
    if (switches & in::kLexicons) {
        context.HebrewLexicon = &Hebrew();
        context.GreekLexicon = &Greek();
    }
    for (size_t i = 4; i < lines.size(); ++i) {
        const std::string text = ResourcePopupText(lines[i], context);
        // Never longer than the cut and its mark, counted in characters.
        size_t characters = 0;
        for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
        if (characters > kMaxPopupLength + 9) __builtin_trap();
        // The same line followed as a link to another entry: its anchor is never longer than the cut.
        const std::optional<TResourceLink> link = ParseResourceLink(lines[i]);
        if (link && link->Anchor.size() > kMaxLinkAnchor) __builtin_trap();
    }
}

}  // namespace
}  // namespace kvx

// The page and the pop-up texts raise nothing for any entry text or link: an exception
// that gets here is a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvx::Run(data, size);
    return 0;
}
