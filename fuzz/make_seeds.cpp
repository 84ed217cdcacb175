// Writes the seed corpora of the fuzz targets from the project's own fixtures:
// make_seeds DIR creates DIR/<target>/ with a few valid inputs each.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "library/settings.h"
#include "engine/bible_module_writer.h"
#include "fuzz/fuzz_support.h"
#include "modules/resource_module_writer.h"
#include "modules/strongs_data_writer.h"
#include "platform/file_util.h"
#include "platform/profile_file.h"
#include "tests/support/legacy_fixtures.h"

namespace {

void Write(const std::filesystem::path& dir, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kvx;
    if (argc != 2) {
        std::cerr << "usage: make_seeds DIR\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];

    // A small Bible keeps the fuzzer's runs fast; the full one shows real sizes.
    TBibleModuleSource tiny;
    tiny.ModuleName = "Tiny";
    tiny.Abbreviation = "TNY";
    tiny.Versification.Books.push_back({"First", "Fi", {3, 2}});
    tiny.Versification.Books.push_back({"Second", "Se", {1}});
    tiny.HasStrongs = tiny.HasFootnotes = true;
    tiny.Verses = {"In the beginning\x02" "07225 God", "and{a note} the earth", std::nullopt, "Jesus wept\x03" "01145",
                   "love", "the end"};
    Write(root / "bible_module", "tiny.zb5bible", BuildBibleModule(tiny));

    // A book and a commentary with verse links, so the verse index has something in it.
    const std::string scratch = (std::filesystem::temp_directory_path() / "kvx-make-seeds").string();
    std::filesystem::create_directories(scratch);
    TResourceModuleSource topics;
    topics.ModuleName = "Topics";
    topics.Abbreviation = "TOP";
    topics.InfoText = "<p>Topics.</p>";
    topics.Entries = {
        {"AARON", std::vector<std::string>{"<p>Brother of Moses, <scripref>Ex 4:14</scripref>.</p>"}},
        {"ABRAHAM", std::vector<std::string>{"Father of the faithful; <scripref>Ge 12:1-3; Ro 4</scripref>"}},
        {"EMPTY", std::nullopt},
    };
    TResourceModuleSource comments;
    comments.IsCommentary = true;
    comments.ModuleName = "Comments";
    comments.Abbreviation = "CMT";
    comments.SortTitles = false;
    comments.Entries = {
        {"Ge 1:1", std::vector<std::string>{"In the beginning: compare <scripref>Joh 1:1-3</scripref>."}},
        {"Ge 1:3", std::vector<std::string>{"<b>Light</b> <scripref>1Jo 5:20</scripref>"}},
    };
    Write(root / "resource_module", "book", ReadWholeFile(WriteResourceModule(topics, fuzz::StandardBible(), scratch)));
    Write(root / "resource_module", "commentary",
          ReadWholeFile(WriteResourceModule(comments, fuzz::StandardBible(), scratch)));
    std::filesystem::remove_all(scratch);

    std::vector<TStrongsEntry> hebrew(40, {"\u05D0\u05D1", "ab"}), greek(30, {"\u03B1\u03B3", "ag"});
    Write(root / "strongs_data", "stgdat.zb4", BuildStrongsData(hebrew, greek));

    // The old formats: a byte choosing the reader, then the file or text.
    test::TOldModule oldBook;
    oldBook.Entries = {std::string("See " + test::OldVerseLink({{1, 2}, {205, 0}})), std::nullopt};
    oldBook.Titles = {"Alpha", "Beta"};
    test::TOldModule oldComments = oldBook;
    oldComments.Commentary = true;
    Write(root / "legacy_formats", "commentary", std::string(1, '\0') + test::OldModuleBytes(oldComments));
    Write(root / "legacy_formats", "book", std::string(1, '\1') + test::OldModuleBytes(oldBook));
    Write(root / "legacy_formats", "links", "\2a " + test::OldVerseLink({{7, 3}}) + " #Ge 1:1, b & <c>");
    std::string notes(1, '\3');
    for (int i = 0; i < 16; ++i) notes += std::string(i % 3 ? "\0\0\0\0" : "\xFF\xFF\xFF\xFF", 4);
    Write(root / "legacy_formats", "notes", notes + std::string("See #Ex 3:14 again\0", 19));

    TSettings settings;
    TProfileFile file;
    StoreSettings(settings, file);
    Write(root / "settings", "defaults", file.Text());
    Write(root / "settings", "small", "[Bible Text]\nColumnMode=0\nBackgroundColor=-16777211\n[MRUs]\nItem0=Ge 1:1\n");

    const char* refs[] = {"Ge 1:1-3,5; 2:1-3:4", "1 Co 13", "jn 3:16", "Ps 119:1-176", "Re 22", "song 2:1, 4-5",
                          "ex 3:14-4:2; Ro 8:28"};
    int n = 0;
    for (const char* r : refs) Write(root / "parse_refs", "r" + std::to_string(n++), r);

    // The first byte of a query input holds the search flags.
    const std::pair<char, const char*> queries[] = {{0x00, "love"},          {0x00, "faith & hope | charity"},
                                                    {0x10, "=love ! ~shepard"}, {0x00, "\"in the beginning\""},
                                                    {0x08, "proph* l?ve *eth"}, {0x00, "G3056 H430"},
                                                    {0x20, "(a | b) ^ c"}};
    n = 0;
    for (const auto& [flags, q] : queries) Write(root / "query", "q" + std::to_string(n++), std::string(1, flags) + q);

    const char* entries[] = {
        "<scripref>Ge 1:1-3; Ex 3:14</scripref> and <vrl:1+2,5DE>Ge 1:1-3</vrl>",
        "<p>One</p><p>Two &amp; three <zbgreek>&#945;</zbgreek></p><blockquote>q</blockquote>",
        "<html><head></head><body>\n<p><zbhebrew>&#1488;</zbhebrew> See Hebrew 1</p></body></html>",
    };
    // The first byte of an entry-text input holds the three conversion switches.
    for (int k = 0; k < 3; ++k) {
        Write(root / "verse_links", "e" + std::to_string(k), entries[k]);
        Write(root / "entry_text", "e" + std::to_string(k), std::string(1, static_cast<char>(k + 1)) + entries[k]);
    }

    // Verse texts for the chapter page: markers good and bad, footnotes, supplied words,
    // small print, the divine name, mark-up and both encodings.
    namespace pi = fuzz::page_input;
    const uint8_t everything = pi::kStrongs | pi::kFootnotes | pi::kSuppliedWords;
    const std::vector<std::string> marked = {
        "In the beginning\x02" "07225 God\x02" "00430 created{Heb. made} the heaven",
        "And the earth was [without] form, <<and void>>; and the LORD'S spirit",
        "For God sent\x03" "1x345 not his Son\x02" "09999 into the world.",
        "a\x03" "-0012 b\x02" "+0001 c\x02" "  007{one}{two",
        "Jesus wept\x03" "01145.",
        "cut short\x03" "12",
    };
    Write(root / "passage_page", "markers",
          fuzz::PassagePageInput(everything | pi::kModuleFont, pi::kParagraphMarks | pi::kChapterLinks,
                                 "God | H430 | G1145", marked));
    Write(root / "passage_page", "columns",
          fuzz::PassagePageInput(everything, pi::kNoteColumnColor | pi::kPaged | 2 << pi::kItalicsShift, "\"the earth\"", marked));
    Write(root / "passage_page", "utf8",
          fuzz::PassagePageInput(pi::kUtf8 | pi::kFootnotes, 1 << pi::kItalicsShift, "lo*",
                                 {"\xCE\xB1 love \xC2\xB6 <b>bold</b> &amp; {note \xE2\x80\x94 here}", "GOD and LORD",
                                  "", "\xFF\xFE broken \xC3"}));
    Write(root / "passage_page", "plain", fuzz::PassagePageInput(0, 0, "", {"one", "two", "three"}));

    // Resource pages: verse links good and bad, a highlight verse, search words, font
    // tags, and links of every scheme for the pop-ups.
    namespace ri = fuzz::resource_input;
    const uint8_t all = ri::kCurrentBible | ri::kLexicons;
    const std::vector<std::string> links = {"vr:1+27", "vrl:1+13,20+13,ZZ", "h:1", "g:2", "h:9", "vr:797E+5",
                                            "http://example.org/<b>", "zbimage:map.png", "file:///tmp/a%20b"};
    Write(root / "resource_page", "links",
          fuzz::ResourcePageInput(all, 2, 3, "beginning earth", "Book<br>Entry", "<a href=\"editd:0\">Edit</a>",
                                  "<p>In the beginning <vrl:1+2,20,5FE>x</vrl> and <vrl:ZZ,0,797F,3>y</vrl> the earth"
                                  " <vrl:2>unclosed</p>",
                                  links));
    Write(root / "resource_page", "body",
          fuzz::ResourcePageInput(all | ri::kLinkMultipleVerses | ri::kPreviewWithKJV, 60000, 60000, "",
                                  "T", "", "<html><head></head><BODY><zbgreek>&#945;</zbgreek> a&#8209;b</body>",
                                  {"vr:3", "vrl:1"}));
    Write(root / "resource_page", "bare", fuzz::ResourcePageInput(0, 0, 0, "", "", "", "text", {"h:1", "vr:1"}));
    return 0;
}
