// The English-Strong's index: the scan of one verse, whole runs over a small Bible
// written with Strong's markers, and the real KJV against a separate computation.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/bible_module_writer.h"
#include "library/english_strongs.h"
#include "modules/resource_module_writer.h"
#include "modules/strongs_data_writer.h"
#include "platform/ansi_text.h"
#include "tests/support/fixtures.h"

namespace kvx::test {
namespace {

std::string H(int n) { return "\x02" + Format("%05d", n); }
std::string G(int n) { return "\x03" + Format("%05d", n); }

// key -> word group -> verses, for comparing runs.
using TShape = std::map<std::string, std::map<std::string, std::vector<int>>>;
TShape ShapeOf(const std::vector<TEnglishStrongsGroup>& groups) {
    TShape shape;
    for (const auto& g : groups)
        for (const auto& w : g.WordGroups) shape[g.Key][w.Words] = w.Verses;
    return shape;
}

TEST(EnglishStrongsScan, OneVerse) {
    struct Case {
        std::string text;
        std::string word;
        TShape expected;
    };
    const std::vector<Case> cases = {
        {"I love" + H(157) + " thee", "love", {{"000157", {{"I LOVE", {7}}}}}},
        {"the beloved" + H(3039) + " and loved" + H(157), "love", {}},
        {"for my love's" + H(157) + " sake", "love", {{"000157", {{"FOR MY LOVE'S", {7}}}}}},
        {"[love] not" + H(3808), "love", {}},                    // an italic word only
        {"[unclosed love" + H(157), "love", {{"000157", {{"UNCLOSED LOVE", {7}}}}}},  // only the "[" goes
        {"<<small>> love" + H(157), "love", {{"000157", {{"SMALL LOVE", {7}}}}}},
        {"and wept" + H(1058) + " and wept" + H(1058), "wept", {{"001058", {{"AND WEPT", {7, 7}}}}}},
        {"x" + H(1) + " he wept sore", "wept", {}},              // after the last marker
        {"wept" + std::string("\x02") + "0ab12 wept" + H(2), "wept", {{"000002", {{"WEPT", {7}}}}}},  // bad digits
        {"Jesus wept" + G(1145) + ".", "wept", {{"101145", {{"JESUS WEPT", {7}}}}}},
        {"wept and wept" + H(5), "wept", {{"000005", {{"WEPT AND WEPT", {7}}}}}},  // one group, counted once
        {"love" + H(157) + " and love", "love", {{"000157", {{"LOVE", {7}}}}}},
        {"wept" + std::string("\x02") + "12", "wept", {}},       // a marker cut short
    };
    for (const auto& c : cases) {
        std::vector<TEnglishStrongsGroup> groups;
        ScanVerseForWord(c.text, c.word, 7, groups);
        EXPECT_EQ(ShapeOf(groups), c.expected) << c.text;
    }
}

TEST(EnglishStrongsScan, WordGroupLink) {
    TEnglishStrongsWordGroup g{"W", {}};
    for (int v = 1; v <= 25; ++v) g.Verses.push_back(v);
    std::string expected = "<vrl:";
    for (int v = 1; v <= 19; ++v) expected += Format(v > 1 ? ",%X" : "%X", v);
    EXPECT_EQ(WordGroupLink(g), expected + "> </vrl> ...");
    g.Verses = {10, 10, 11};  // the same verse twice is listed once
    EXPECT_EQ(WordGroupLink(g), "<vrl:A,B> </vrl>");
    g.Verses.clear();
    for (int v = 1; v <= 19; ++v) g.Verses.push_back(v);
    EXPECT_EQ(WordGroupLink(g).find("..."), std::string::npos);  // exactly 19: not cut
}

class EnglishStrongsRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        TBibleModuleSource source = StandardBibleSource("KJV");
        source.HasStrongs = true;
        source.HasSuppliedWords = true;
        auto set = [&](int v, const std::string& text) { source.Verses[v - 1] = text; };
        // grace: 49 verses with one new number each, then one adding three, then one more.
        for (int v = 1; v <= 49; ++v) set(v, "by grace" + H(1000 + v) + " alone");
        set(50, "grace" + H(2001) + " and grace" + H(2002) + " more grace" + H(2003));
        set(51, "grace" + H(3001));
        // gracious: stops exactly at 49 + 3 with no further verse.
        for (int v = 101; v <= 149; ++v) set(v, "gracious" + H(v));
        set(150, "gracious" + H(4001) + " x gracious" + H(4002) + " y gracious" + H(4003));
        // order: H430 before H1254, H8674 before G1.
        set(200, "created" + H(1254) + " god created" + H(430) + " and created" + H(8674));
        set(23200, "he created" + G(1));
        // wept in 25 verses, twice in one of them.
        for (int v = 300; v < 325; ++v) set(v, "and wept" + H(1058));
        set(330, "and wept" + H(1058) + " and wept" + H(1058));
        // only in the New Testament; only in italics.
        set(23300, "verily" + G(281));
        set(400, "he [italic] went" + H(1980));
        set(401, "nothing [italic] here" + H(2));
        kjvPath_ = new std::string(WriteBible(*dir_, source));
        kjv_ = new TZBBibleModule(*kjvPath_);
        std::vector<TStrongsEntry> hebrew(8674), greek(5624);
        hebrew[1058 - 1] = {"\xd7\x91", "b\xc3\xa2k\xc3\xa2h"};
        greek[1 - 1] = {"\xce\xb1", "a"};
        WriteStrongsData(dir_->File("stgdat.zb4"), hebrew, greek);
        strongs_ = new TZBStrongsDataModule(dir_->File("stgdat.zb4"));
        TResourceModuleSource lexicon;
        lexicon.ModuleName = "Hebrew";
        lexicon.Abbreviation = "hebrew";
        lexicon.ModuleCode = "StrHeb";
        lexicon.SortTitles = false;
        for (int n = 1; n <= 2000; ++n)
            lexicon.Entries.push_back({Format("%05d", n), std::vector<std::string>{Format("def of %d & more", n)}});
        heb_ = new TZBDictionaryModule(WriteResourceModule(lexicon, *kjv_, dir_->Path()));
    }
    static void TearDownTestSuite() {
        delete heb_;
        delete strongs_;
        delete kjv_;
        delete kjvPath_;
        delete dir_;
    }
    TEnglishStrongsSources Sources(bool withLexicon = true) { return {kjv_, strongs_, withLexicon ? heb_ : nullptr, nullptr}; }

    static TempDir* dir_;
    static std::string* kjvPath_;
    static TZBBibleModule* kjv_;
    static TZBStrongsDataModule* strongs_;
    static TZBDictionaryModule* heb_;
};
TempDir* EnglishStrongsRun::dir_;
std::string* EnglishStrongsRun::kjvPath_;
TZBBibleModule* EnglishStrongsRun::kjv_;
TZBStrongsDataModule* EnglishStrongsRun::strongs_;
TZBDictionaryModule* EnglishStrongsRun::heb_;

TEST_F(EnglishStrongsRun, GoChecks) {
    std::string word;
    EXPECT_EQ(CheckIndexWord("  Grace  ", *kjv_, word), "");
    EXPECT_EQ(word, "grace");
    EXPECT_EQ(BuildEnglishStrongsIndex(word, TIndexTestaments::Both, Sources()).Title, "English-Strong's Index: grace");
    EXPECT_EQ(CheckIndexWord("by grace", *kjv_, word), "Please enter a single word to index.");
    EXPECT_EQ(CheckIndexWord("   ", *kjv_, word), "Please enter a single word to index.");
    EXPECT_EQ(CheckIndexWord("Zebedee", *kjv_, word), "\"zebedee\" not found in the KJV.");
}

TEST_F(EnglishStrongsRun, CapIsTestedBeforeEachVerse) {
    auto grace = BuildEnglishStrongsIndex("grace", TIndexTestaments::Both, Sources());
    EXPECT_EQ(grace.Groups.size(), 52u);
    EXPECT_TRUE(grace.Truncated);
    EXPECT_EQ(grace.Page.rfind("<br><b>Results truncated. Try a less common word or limit your search to one "
                               "Testament.</b><br>\r\n<ul>\r\n",
                               0),
              0u);
    auto ot = BuildEnglishStrongsIndex("grace", TIndexTestaments::Old, Sources());
    EXPECT_EQ(ot.Page.rfind("<br><b>Results truncated. Try a less common word.</b><br>", 0), 0u);
    auto gracious = BuildEnglishStrongsIndex("gracious", TIndexTestaments::Both, Sources());
    EXPECT_EQ(gracious.Groups.size(), 52u);
    EXPECT_FALSE(gracious.Truncated);
}

TEST_F(EnglishStrongsRun, OrderCountsLinksAndPage) {
    auto created = BuildEnglishStrongsIndex("created", TIndexTestaments::Both, Sources());
    std::vector<std::string> keys;
    for (const auto& g : created.Groups) keys.push_back(g.Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"000430", "001254", "008674", "100001"}));

    auto wept = BuildEnglishStrongsIndex("wept", TIndexTestaments::Both, Sources());
    ASSERT_EQ(wept.Groups.size(), 1u);
    EXPECT_EQ(wept.Groups[0].Total(), 27);
    std::string link = "<vrl:";
    for (int v = 300; v < 319; ++v) link += Format(v > 300 ? ",%X" : "%X", v);
    link += "> </vrl> ...";
    EXPECT_EQ(wept.Page,
              "<ul>\r\n"
              "<p><li><a href=\"stgsrch:H1058\"><b>H1058</b></a> <i>b\xe2k\xe2h</i> (27)<br>def of 1058 &amp; "
              "more<font size=-1><ul>\r\n"
              "<li>AND WEPT (27)<br>" + link + "</li>\r\n"
              "</ul></font></li></p>\r\n"
              "</ul>\r\n");
    auto lines = EnglishStrongsLines(wept, TIndexTestaments::Both, Sources());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "H1058\tb\xc3\xa2k\xc3\xa2h\t27");
    EXPECT_EQ(lines[1].substr(0, 40), "\tAND WEPT\t27\tGe 12:1,Ge 12:2,Ge 12:3,Ge ");
    EXPECT_EQ(lines[1].substr(lines[1].size() - 4), " ...");
}

TEST_F(EnglishStrongsRun, NoticesAndDefinitions) {
    struct Case {
        std::string word;
        TIndexTestaments t;
        std::string tail;
    };
    const std::vector<Case> cases = {
        {"verily", TIndexTestaments::Old, "<ul>\r\n</ul>\r\n<b>No results found in the Old Testament.</b>\r\n"},
        {"created", TIndexTestaments::New, "(No definition: StrGrk is not installed.)"},
        {"italic", TIndexTestaments::Both, "<ul>\r\n</ul>\r\n<b>No results found.</b>\r\n"},
        {"wept", TIndexTestaments::New, "<b>No results found in the New Testament.</b>\r\n"},
        {"created", TIndexTestaments::Old, "(No entry for H8674 in StrHeb.)"},
    };
    for (const auto& c : cases) {
        auto index = BuildEnglishStrongsIndex(c.word, c.t, Sources());
        EXPECT_NE(index.Page.find(c.tail), std::string::npos) << c.word << "\n" << index.Page;
    }
    auto bare = BuildEnglishStrongsIndex("wept", TIndexTestaments::Both, Sources(false));
    EXPECT_NE(bare.Page.find("(No definition: StrHeb is not installed.)"), std::string::npos);
    // A word the Bible's word list holds but its search does not find.
    try {
        BuildEnglishStrongsIndex("nonesuch", TIndexTestaments::Both, Sources());
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Error building English-Strong's index: No KJV verses found with selected word.");
    }
}

// A second reading of the rule on the real KJV: a verse is cut at its markers into
// pieces; a piece holding the word as a whole word gives one occurrence of the piece's
// letters (first to last) under the number of the marker that ends it.
TShape IndependentIndex(TZBBibleModule& kjv, const std::string& word, bool& truncated) {
    TShape shape;
    truncated = false;
    TVerseList verses;
    TZBSearchKeysData keys;
    kjv.SearchSingleWord(word, 0, verses, -1, -1, keys);
    for (uint16_t v : verses) {
        if (shape.size() >= 50) {
            truncated = true;
            break;
        }
        std::string text;
        bool inItalic = false;
        for (char c : AsciiLowerCase(kjv.GetVerseText(v, true, false))) {
            if (c == '[') inItalic = true;
            else if (c == ']') inItalic = false;
            else if (!inItalic) text += c;
        }
        text = ReplaceAll(ReplaceAll(text, "<<", ""), ">>", "");
        size_t pieceStart = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != 2 && text[i] != 3) continue;
            std::string piece = text.substr(pieceStart, i - pieceStart);
            const std::string number = text.substr(i + 1, 5);
            pieceStart = std::min(text.size(), i + 6);
            auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
            bool whole = false;
            for (size_t p = piece.find(word); p != std::string::npos && !whole; p = piece.find(word, p + 1))
                whole = (p == 0 || !isLetter(piece[p - 1])) &&
                        (p + word.size() == piece.size() || !isLetter(piece[p + word.size()]));
            if (!whole) continue;
            size_t a = 0, b = piece.size();
            while (!isLetter(piece[a])) ++a;
            while (!isLetter(piece[b - 1])) --b;
            std::string group = piece.substr(a, b - a);
            for (char& c : group) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            shape[(text[i] == 2 ? "0" : "1") + number][group].push_back(v);
        }
    }
    return shape;
}

TEST(EnglishStrongsRealKJV, MatchesASecondReading) {
    const std::string library = DefaultLibraryFolder({"Modules/KJV.zb5bible"});
    if (library.empty()) GTEST_SKIP() << "the default library is not built";
    TZBBibleModule kjv(library + "Modules/KJV.zb5bible");
    if (!kjv.HasStrongs()) GTEST_SKIP() << "this KJV has no Strong's numbers";
    for (const char* word : {"wept", "grace", "love", "lord", "firmament", "charity", "the"}) {
        bool truncated = false;
        const TShape expected = IndependentIndex(kjv, word, truncated);
        auto index = BuildEnglishStrongsIndex(word, TIndexTestaments::Both, {&kjv, nullptr, nullptr, nullptr});
        EXPECT_EQ(ShapeOf(index.Groups), expected) << word;
        EXPECT_EQ(index.Truncated, truncated) << word;
        EXPECT_FALSE(expected.empty()) << word;
    }
}

}  // namespace
}  // namespace kvx::test
