// The results tree's page built without a window: tree nodes, chooser lines, paging
// footers, snippets around the first hit (cut without splitting references or UTF-8
// sequences, escaped for plain text), links, copying every result; and the Verse
// Guide's list of entries related to a verse range.
#include <gtest/gtest.h>

#include <memory>

#include "engine/bible_search.h"
#include "modules/resource_module_writer.h"
#include "modules/resource_search.h"
#include "modules/search_result_store.h"
#include "platform/exception.h"
#include "render/results_page.h"
#include "render/verse_references.h"
#include "tests/library/view_library.h"
#include "tests/support/fixtures.h"

namespace kvx {
namespace {

using test::Verse;

const std::string kLong(80, 'x');

// A Bible whose first 101 verses hold "grace" (Ge 1:1 at its start, Ge 1:2 at its
// end, Ge 1:3 in the middle of a long verse), and a book and a commentary with
// mark-up characters and Greek around their hits.
class ResultsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new test::TempDir;
        TBibleModuleSource source = test::StandardBibleSource("GRC");
        source.ModuleName = "Grace Bible";
        for (int v = 1; v <= 101; ++v) source.Verses[static_cast<size_t>(v - 1)] = Format("Verse %d has grace.", v);
        source.Verses[0] = "Grace begins this verse " + kLong + " and goes on.";
        source.Verses[1] = kLong + " ends with grace";
        source.Verses[2] = kLong + " then grace then " + kLong;
        bible_ = new TZBBibleModule(test::WriteBible(*dir_, source));

        TResourceModuleSource book;
        book.ModuleName = "Mark-up Book";
        book.Abbreviation = "MUB";
        book.ModuleCode = "MUB";
        book.Entries = {{"A < B", std::vector<std::string>{"1 &lt; 2 &amp; grace &#945;&#946; end"}},
                        {"Plain", std::vector<std::string>{"Nothing to see."}}};
        book_ = OpenResourceModule(WriteResourceModule(book, *bible_, dir_->Path() + "/")).release();
    }
    static void TearDownTestSuite() {
        delete book_;
        delete bible_;
        delete dir_;
    }

    static inline test::TempDir* dir_ = nullptr;
    static inline TZBBibleModule* bible_ = nullptr;
    static inline TZBDictionaryModule* book_ = nullptr;
};

TResultsPageStyle Brackets() {
    TResultsPageStyle style;
    style.SpanMarks = false;
    style.OpenMark = "[[";
    style.CloseMark = "]]";
    return style;
}

TEST_F(ResultsFixture, OneHundredAndOneResultsMakeTwoPagesAndTheFirstOffersTheLastOne) {
    TSearchResultStore store("grace");
    ConfigureStoreSearch(store, {});
    store.Add(*bible_);
    EXPECT_EQ(SearchStoreEntry(store, 0), 101);
    const TSearchStoreEntry& entry = store.EntryAt(0);
    const std::vector<int> results = ResultList(entry);
    ASSERT_EQ(results.size(), 101u);
    EXPECT_EQ(ResultsChooserLines(entry, results, *bible_),
              (std::vector<std::string>{"1 - 100 (Ge 1:1 - Ge 4:20)", "101 - 101 (Ge 4:21 - Ge 4:21)"}));
    EXPECT_EQ(ResultsFooter(entry, results, 0),
              "<font size=-1>Showing results 1 - 100 of 101 in Grace Bible.<br><a href=\"loadview:100\">Next "
              "1</a></font>");
    EXPECT_EQ(ResultsFooter(entry, results, 100),
              "<font size=-1>Showing results 101 - 101 of 101 in Grace Bible.<br><a href=\"loadview:0\">Previous "
              "100</a> </font>");
    EXPECT_EQ(ResultItems(entry, results, 0, *bible_, Brackets()).size(), 100u);
    const auto last = ResultItems(entry, results, 100, *bible_, Brackets());
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].Heading, "Ge 4:21");
    EXPECT_EQ(last[0].Target, "loadentry:101");
    // A start past the end shows the last page rather than nothing.
    EXPECT_EQ(ResultItems(entry, results, 5000, *bible_, Brackets()).size(), 1u);

    // The page holds the footer above and below the results.
    const std::string html = ResultsPageHtml(entry, results, 100, *bible_, TResultsPageStyle{});
    EXPECT_EQ(html.find("Showing results 101"), html.find("Showing results"));
    EXPECT_NE(html.rfind("Showing results 101"), html.find("Showing results 101"));
    EXPECT_NE(html.find("background-color:#FFFF00;font-weight:bold"), std::string::npos);
}

TEST_F(ResultsFixture, SnippetsCutFiftyCharactersAroundTheFirstHit) {
    TSearchResultStore store("grace");
    ConfigureStoreSearch(store, {});
    store.Add(*bible_);
    SearchStoreEntry(store, 0);
    const TSearchStoreEntry& entry = store.EntryAt(0);
    const auto items = ResultItems(entry, ResultList(entry), 0, *bible_, Brackets());
    const std::string x50(50, 'x');
    struct Case {
        size_t index;
        std::string snippet;
    } cases[] = {
        // A hit at the start: nothing cut before it, the rest cut after 50 characters.
        {0, "[[Grace]] begins this verse " + std::string(50 - 19, 'x') + "..."},
        // A hit at the very end gets its closing mark.
        {1, "..." + std::string(50 - 11, 'x') + " ends with [[grace]]"},
        {2, "..." + std::string(44, 'x') + " then [[grace]] then " + std::string(44, 'x') + "..."},
        {3, "Verse 4 has [[grace]]."},
    };
    for (const Case& c : cases) EXPECT_EQ(items[c.index].Snippet, c.snippet) << c.index;
}

TEST(ResultSnippet, NeverSplitsReferencesOrUtf8AndEscapesPlainText) {
    TResultsPageStyle style = Brackets();
    const std::string pad(48, 'a');
    struct Case {
        const char* name;
        std::string marked;
        bool utf8, plain;
        std::string snippet;
    } cases[] = {
        // The cut 50 characters before the hit falls inside "&lt;": it is kept whole.
        {"reference at the start", "zz&lt;" + pad + "\x01hit\x02", false, false, "...&lt;" + pad + "[[hit]]"},
        // ... and after the hit inside "&gt;".
        {"reference at the end", "\x01hit\x02" + std::string(49, 'b') + "&gt;tail", false, false,
         "[[hit]]" + std::string(49, 'b') + "&gt;..."},
        // A two-byte character across the cut is kept whole.
        {"UTF-8 at the start", "z\xce\xb1" + std::string(49, 'a') + "\x01hit\x02", true, false,
         "...\xce\xb1" + std::string(49, 'a') + "[[hit]]"},
        // Plain text: mark-up characters are written as references, numeric ones decoded.
        {"plain text", "1 < 2 & \x01grace\x02 &#945;", false, true, "1 &lt; 2 &amp; [[grace]] \xce\xb1"},
        // Windows-1252 becomes UTF-8.
        {"code page", "caf\xe9 \x01hit\x02", false, false, "caf\xc3\xa9 [[hit]]"},
        // No hit: the first 50 characters.
        {"no hit", std::string(60, 'n'), false, false, std::string(50, 'n') + "..."},
        // A later hit cut off inside the snippet is closed.
        {"open hit at the cut", "\x01" "a\x02" + std::string(48, ' ') + "\x01" "bcdef\x02", false, false,
         "[[a]]" + std::string(48, ' ') + "[[b]]..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultSnippet(c.marked, c.utf8, c.plain, style), c.snippet) << c.name;
}

TEST_F(ResultsFixture, BookResultsHaveTitlesAndEscapedSnippets) {
    TSearchResultStore store("grace");
    ConfigureStoreSearch(store, {});
    store.Add(*book_);
    ASSERT_EQ(SearchStoreEntry(store, 0), 1);
    const TSearchStoreEntry& entry = store.EntryAt(0);
    EXPECT_EQ(entry.Kind, TSearchModuleKind::Book);
    const std::vector<int> results = ResultList(entry);
    const auto items = ResultItems(entry, results, 0, *bible_, Brackets());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Heading, "A < B");
    EXPECT_EQ(items[0].Target, "loadentry:0");
    // The entry's "&lt;" is a "<" in its plain text and must not become mark-up.
    EXPECT_EQ(items[0].Snippet, "1 &lt; 2 &amp; [[grace]] \xce\xb1\xce\xb2 end");
    EXPECT_EQ(ResultsChooserLines(entry, results, *bible_), std::vector<std::string>{"1 - 1 (A < B - A < B)"});
    EXPECT_EQ(ResultsFooter(entry, results, 0), "<font size=-1>Showing all 1 results in Mark-up Book.</font>");
    const std::string html = ResultsPageHtml(entry, results, 0, *bible_, TResultsPageStyle{});
    EXPECT_NE(html.find(">A &lt; B</a>"), std::string::npos);

    const TCopiedResults copied = CopyAllResults(entry, results, *bible_);
    EXPECT_EQ(copied.Text, "A < B  1 < 2 & grace \xce\xb1\xce\xb2 end\n");
    EXPECT_EQ(copied.Html, "<p><b>A &lt; B</b> 1 &lt; 2 &amp; grace \xce\xb1\xce\xb2 end</p>\n");
}

TEST_F(ResultsFixture, AnUnreadableResultShowsItsErrorAsTheSnippet) {
    TSearchResultStore store("grace");
    ConfigureStoreSearch(store, {});
    store.Add(*book_);
    ASSERT_EQ(SearchStoreEntry(store, 0), 1);
    const std::vector<int> results = ResultList(store.EntryAt(0));
    const std::string file = book_->FileName();
    book_->CloseFile();
    const auto items = ResultItems(store.EntryAt(0), results, 0, *bible_, Brackets());
    book_->Reopen(file);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Heading, "A < B");
    EXPECT_TRUE(items[0].Snippet.starts_with("<i>")) << items[0].Snippet;
    EXPECT_TRUE(items[0].Snippet.ends_with("</i>")) << items[0].Snippet;
    EXPECT_GT(items[0].Snippet.size(), 7u);
}

TEST_F(ResultsFixture, TreeGroupsEntriesWithHitsByKindInTheOrderTheyCame) {
    TSearchResultStore store("grace");
    ConfigureStoreSearch(store, {});
    store.Add(*book_);
    store.Add(*bible_);
    TSearchResultStore empty("nothing");
    for (int i = 0; i < store.ModuleCount(); ++i) SearchStoreEntry(store, i);
    EXPECT_EQ(store.TotalHits, 102);
    const auto nodes = ResultsTreeNodes(store);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0].Caption, "Books");
    ASSERT_EQ(nodes[0].Children.size(), 1u);
    EXPECT_EQ(nodes[0].Children[0].Caption, "MUB (1)");
    EXPECT_EQ(nodes[0].Children[0].Entry, 0);
    EXPECT_EQ(nodes[1].Caption, "Bibles");
    EXPECT_EQ(nodes[1].Children[0].Caption, "GRC (101)");
    EXPECT_EQ(FirstResultsEntry(store), 0);
    EXPECT_EQ(FirstResultsEntry(empty), -1);
    EXPECT_TRUE(ResultsTreeNodes(empty).empty());
}

TEST(ResultsLinks, ReadOnlyTheTwoSchemesWithANumber) {
    struct Case {
        const char* href;
        std::optional<std::pair<bool, int>> link;
    } cases[] = {
        {"loadview:100", std::pair{true, 100}}, {"loadentry:0", std::pair{false, 0}},
        {"loadentry:31102", std::pair{false, 31102}}, {"loadview:", std::nullopt}, {"loadview:-1", std::nullopt},
        {"loadview:1x", std::nullopt}, {"loadentry:99999999999", std::nullopt}, {"lp:1", std::nullopt},
        {"loadview", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto link = ParseResultsLink(c.href);
        ASSERT_EQ(link.has_value(), c.link.has_value()) << c.href;
        if (link) {
            EXPECT_EQ(link->LoadView, c.link->first) << c.href;
            EXPECT_EQ(link->Number, c.link->second) << c.href;
        }
    }
    EXPECT_EQ(PageLine(199), 1);
    EXPECT_EQ(PageStart(2), 200);
}

TEST(ResultsStore, EntriesOutsideTheStoreRaise) {
    TSearchResultStore store("x");
    for (int index : {-1, 0, 1}) {
        try {
            store.EntryAt(index);
            ADD_FAILURE() << index;
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), Format("Index out of range (%d)", index));
        }
    }
}

TEST(ResultsStore, SearchChoicesSetFlagsAndKind) {
    struct Case {
        const char* text;
        TStoreSearchOptions options;
        uint32_t bible, resource;
        bool boolean;
    } cases[] = {
        {"a b", {}, kSearchFootnotes, 0, true},
        {"a b", {TSearchMethod::Any}, kSearchFootnotes | kSearchAnyWord, kResourceSearchAnyWord, true},
        {"a b", {TSearchMethod::Phrase}, kSearchFootnotes, 0, false},
        {"a b", {TSearchMethod::Boolean}, kSearchFootnotes, 0, true},
        // Operators and quotes always mean the query language.
        {"\"a b\"", {TSearchMethod::Phrase}, kSearchFootnotes, 0, true},
        {"a | b", {TSearchMethod::Any}, kSearchFootnotes, 0, true},
        {"a", {TSearchMethod::All, true, true, true, true},
         kSearchFootnotes | kSearchMatchCase | kSearchSubstring | kSearchStem | kSearchFuzzy,
         kResourceSearchMatchCase | kResourceSearchSubstring | kResourceSearchStem | kResourceSearchFuzzy, true},
    };
    for (const Case& c : cases) {
        TSearchResultStore store(c.text);
        ConfigureStoreSearch(store, c.options);
        EXPECT_EQ(store.BibleFlags, c.bible) << c.text;
        EXPECT_EQ(store.ResourceFlags, c.resource) << c.text;
        EXPECT_EQ(store.Boolean, c.boolean) << c.text;
    }
}

TEST(VerseReferences, ListEntriesOnAndReferringToTheRange) {
    TModuleLibrary& library = test::ViewLibrary();
    const TZBBibleModule& kjv = *library.KJVBible();
    const int ge11 = Verse(test::kGenesis, 1, 1);
    const TVerseReferences one =
        FindVerseReferences(library.CommentaryModules(), library.BookModules(), kjv, ge11, ge11);
    EXPECT_EQ(VerseGuideCaption(one), "Verse Guide: Ge 1:1");
    ASSERT_GE(one.Roots.size(), 2u);
    EXPECT_EQ(one.Roots[0].Caption, "Commentaries ON Ge 1:1 [1]");
    ASSERT_EQ(one.Roots[0].Children.size(), 1u);
    // One verse: the child is named by its module alone.
    EXPECT_EQ(one.Roots[0].Children[0].Caption, "Treasury of Scripture Knowledge");
    const TVerseReferenceItem& on = one.Items[static_cast<size_t>(one.Roots[0].Children[0].Item)];
    EXPECT_TRUE(on.OnVerse);
    EXPECT_EQ(on.Index, ge11 - 1);
    // Easton's "Creation" and "Heaven" cite Ge 1:1: two groups of one.
    std::vector<std::string> captions;
    for (const auto& root : one.Roots) captions.push_back(root.Caption);
    EXPECT_NE(std::find(captions.begin(), captions.end(), "CREATION - Easton's Bible Dictionary"), captions.end());
    EXPECT_NE(std::find(captions.begin(), captions.end(), "HEAVEN - Easton's Bible Dictionary"), captions.end());
    EXPECT_EQ(one.Status, Format("%zu entries.", one.Items.size()));

    // A range names each commentary child by its verse.
    const TVerseReferences range =
        FindVerseReferences(library.CommentaryModules(), library.BookModules(), kjv, ge11, ge11 + 2);
    EXPECT_EQ(range.Range, "Ge 1:1-3");
    ASSERT_FALSE(range.Roots.empty());
    EXPECT_EQ(range.Roots[0].Caption, "Commentaries ON Ge 1:1-3 [2]");
    // Commentaries in library order ("MINE" before "TSK"), each over the range.
    EXPECT_EQ(range.Roots[0].Children[0].Caption, "My Notes - Ge 1:2");
    EXPECT_EQ(range.Roots[0].Children[1].Caption, "Treasury of Scripture Knowledge - Ge 1:1");

    // Nothing anywhere: a single node says so.
    const int rev = Verse(test::kRevelation, 22, 21);
    const TVerseReferences none = FindVerseReferences(library.CommentaryModules(), library.BookModules(), kjv, rev, rev);
    EXPECT_EQ(none.Status, "0 entries.");
    ASSERT_EQ(none.Roots.size(), 1u);
    EXPECT_EQ(none.Roots[0].Caption, "No library entries referencing Re 22:21 found.");
}

}  // namespace
}  // namespace kvx
