// The search dialogs' rules without windows, on the test library: which Bible the
// Bible search dialog preselects, how it repairs and labels its range, the Book
// pop-up's columns, the word list's appended word, the remembered Bible at exit; the
// range picker's moves; the reference-set editor's tree, names and members; the quick
// search of a book.
#include <gtest/gtest.h>

#include "engine/bible_search.h"
#include "library/search_dialogs.h"
#include "tests/library/view_library.h"

namespace kvx {
namespace {

using test::Verse;

const TZBBibleModuleArray& Bibles() { return test::ViewLibrary().BibleModules(); }
TZBBibleModule* Kjv() { return test::ViewLibrary().KJVBible(); }

int IndexOf(const std::string& abbreviation) {
    for (size_t i = 0; i < Bibles().size(); ++i)
        if (Bibles()[i]->Abbreviation() == abbreviation) return static_cast<int>(i);
    return -1;
}

TEST(SearchBibleDialog, PreselectsByTheRules) {
    const int count = static_cast<int>(Bibles().size());
    const TZBBibleModule* abc = Bibles()[static_cast<size_t>(IndexOf("ABC"))].get();
    struct Case {
        const char* name;
        TSearchBiblePreselect input;
        std::string expected;
    } cases[] = {
        {"follows the Bible view", {true, abc, count, IndexOf("UTF"), "KJV"}, "ABC"},
        {"keeps a selection that still matches", {false, abc, count, IndexOf("UTF"), "ABC"}, "UTF"},
        {"list changed: the remembered one", {false, nullptr, count - 1, 0, "abc"}, "ABC"},
        {"no selection: the remembered one", {false, nullptr, count, -1, "UTF"}, "UTF"},
        {"remembered one gone: the reference Bible", {false, nullptr, 0, -1, "GONE"}, "KJV"},
        {"following without a Bible view", {true, nullptr, count, IndexOf("UTF"), "ABC"}, "ABC"},
    };
    for (const Case& c : cases) {
        const int i = PreselectSearchBible(Bibles(), Kjv(), c.input);
        ASSERT_GE(i, 0) << c.name;
        EXPECT_EQ(Bibles()[static_cast<size_t>(i)]->Abbreviation(), c.expected) << c.name;
    }
}

TEST(SearchBibleDialog, RepairsAndLabelsTheRange) {
    struct Case {
        int first, last, repairedFirst, repairedLast;
    } cases[] = {
        {1, 31102, 1, 31102}, {0, 10, 1, 10}, {31103, 5, 1, 5}, {10, 5, 10, 31102}, {-1, -1, 1, 31102},
        {100, 40000, 100, 31102},
    };
    for (const Case& c : cases) {
        int first = c.first, last = c.last;
        RepairSearchRange(first, last, Kjv()->VerseCount());
        EXPECT_EQ(first, c.repairedFirst) << c.first << " " << c.last;
        EXPECT_EQ(last, c.repairedLast) << c.first << " " << c.last;
    }
    EXPECT_EQ(SearchRangeLabel(*Kjv(), 1, 31102), "Genesis 1:1 - Revelation 22:21");
    const TVerseRange genesis = BookRange(*Kjv(), 1);
    EXPECT_EQ(genesis.First, 1);
    EXPECT_EQ(genesis.Last, Verse(test::kGenesis, 50, 26));
    EXPECT_EQ(OldTestamentRange().Last, 23145);
    EXPECT_EQ(NewTestamentRange(*Kjv()).First, 23146);
    EXPECT_EQ(AllVersesRange(*Kjv()).Last, 31102);
}

TEST(SearchBibleDialog, BookPopupHasFourColumns) {
    const auto columns = BookMenuColumns(BookMenuItems(*Kjv()));
    ASSERT_EQ(columns.size(), 4u);
    const std::pair<int, int> spans[] = {{1, 20}, {21, 39}, {40, 59}, {60, 66}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(columns[i].front().Book, spans[i].first);
        EXPECT_EQ(columns[i].back().Book, spans[i].second);
        EXPECT_EQ(columns[i].front().Bar, i == 2);
    }
    EXPECT_EQ(columns[0].front().Caption, "Genesis");
}

TEST(SearchBibleDialog, WordListAndRememberedBible) {
    struct Case {
        const char* text;
        const char* word;
        const char* result;
    } cases[] = {{"", "love", "love"}, {"faith", "love", "faith love"}, {"faith ", "love", "faith love"},
                 {"faith", "", "faith"}};
    for (const Case& c : cases) EXPECT_EQ(AppendSearchWord(c.text, c.word), c.result) << c.text;

    // Never shown this run: the value read at start stays, not "KJV".
    EXPECT_EQ(LastSearchedVersionAtExit(Bibles(), -1, "WEB"), "WEB");
    EXPECT_EQ(LastSearchedVersionAtExit(Bibles(), IndexOf("ABC"), "WEB"), "ABC");
    EXPECT_EQ(SearchedBible(Bibles(), Kjv(), -1, "nothing loaded"), Kjv());
    EXPECT_EQ(SearchedBible(Bibles(), Kjv(), -1, "UTF")->Abbreviation(), "UTF");
    EXPECT_EQ(SearchBibleFlags({true, true, true, true, true}),
              kSearchFootnotes | kSearchMatchCase | kSearchSubstring | kSearchStem | kSearchFuzzy);
}

TEST(VerseRangePicker, KeepsTheRangeForwards) {
    TVerseRangePicker picker;
    const int ge11 = Verse(test::kGenesis, 1, 1), ge22 = Verse(test::kGenesis, 2, 2);
    // Opened backwards: the last verse moves to the end of the first verse's chapter.
    picker.InitRange(*Kjv(), ge22, ge11);
    EXPECT_EQ(picker.First(), ge22);
    EXPECT_EQ(picker.Last(), Verse(test::kGenesis, 2, 25));
    EXPECT_EQ(picker.FirstChapterCount(), 50);
    EXPECT_EQ(picker.FirstVerseCount(), 25);
    EXPECT_EQ(picker.Books().size(), 66u);
    // Genesis as the first book: all of Genesis.
    picker.FirstBookChosen(1);
    EXPECT_EQ(picker.First(), ge11);
    EXPECT_EQ(picker.Last(), Verse(test::kGenesis, 50, 26));
    // A last verse before the first moves the first to its chapter's start.
    picker.SetFirst(Verse(test::kJohn, 3, 16));
    EXPECT_EQ(picker.Last(), Verse(test::kJohn, 3, 36));
    picker.LastBookChosen(1);
    EXPECT_EQ(picker.Last(), Verse(test::kGenesis, 50, 26));
    EXPECT_EQ(picker.First(), Verse(test::kGenesis, 50, 1));
    picker.LastChapterChosen(49);
    EXPECT_EQ(picker.Last(), Verse(test::kGenesis, 49, 33));
    EXPECT_EQ(picker.First(), Verse(test::kGenesis, 49, 1));
    picker.FirstChapterChosen(3);
    EXPECT_EQ(picker.First(), Verse(test::kGenesis, 3, 1));
    picker.FirstVerseChosen(5);
    EXPECT_EQ(picker.First(), Verse(test::kGenesis, 3, 5));
    picker.LastVerseChosen(2);
    EXPECT_EQ(picker.Last(), Verse(test::kGenesis, 49, 2));
}

TEST(ReferenceSetEditor, TreeNamesAndMembers) {
    TModuleLibrary& library = test::ViewLibrary();
    const auto tree = ReferenceSetTree(library);
    ASSERT_EQ(tree.size(), 3u);
    EXPECT_EQ(tree[0].Member, "?BIBLES");
    for (const auto& child : tree[0].Children) EXPECT_EQ(child.Caption, child.Member);
    // The Strong's-links twin is left out.
    EXPECT_EQ(tree[0].Children.size(), library.BibleModules().size() - 1);
    EXPECT_EQ(tree[1].Caption, "Books");
    EXPECT_EQ(tree[2].Member, "?COMMENTARIES");

    TModuleLibrary empty;
    const auto bare = ReferenceSetTree(empty);
    EXPECT_EQ(bare[1].Caption, "Books (none loaded)");
    EXPECT_EQ(bare[2].Caption, "Commentaries (none loaded)");
    // With no commentaries, the lone root stands for the marker.
    TReferenceSet set{"S", {}};
    StoreSetMembers(set, {{bare[2].Member, true}});
    EXPECT_EQ(set.Members.Items(), std::vector<std::string>{"?COMMENTARIES"});

    TReferenceSets sets;
    sets.Add("Mine");
    EXPECT_EQ(ProposedSetName(sets), "Reference Set 2");
    struct Case {
        const char* name;
        TSetNameCheck check;
    } cases[] = {
        {"Gospels", TSetNameCheck::Accepted}, {"mine", TSetNameCheck::InUse}, {"  ", TSetNameCheck::Empty},
        {"", TSetNameCheck::Empty}, {"kjv", TSetNameCheck::InUse}, {"TSK", TSetNameCheck::InUse},
        {"Easton's Bible Dictionary", TSetNameCheck::InUse}, {"a, \"quoted\" name", TSetNameCheck::Accepted},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckSetName(c.name, sets, library), c.check) << c.name;
    EXPECT_EQ(DeleteSetQuestion("Mine"), "Are you sure you wish to delete reference set \"Mine?\"");

    // Checked nodes join once, unchecked leave; a member naming an absent module stays.
    TReferenceSet edited{"E", TSortedStringList({"Gone Module", "TSK"})};
    StoreSetMembers(edited, {{"?BOOKS", true}, {"?BOOKS", true}, {"TSK", false}, {"King James Version", true}});
    EXPECT_EQ(edited.Members.Items(), (std::vector<std::string>{"?BOOKS", "Gone Module", "King James Version"}));
}

TEST(QuickResourceSearch, FindsOrSaysWhyNot) {
    TZBDictionaryModule& easton = test::LibraryBook("Easton");
    const TResourceQuickSearch found = QuickSearchResource(easton, " see ");
    ASSERT_TRUE(found.Store);
    EXPECT_EQ(found.Caption, "Easton Search: see");
    EXPECT_EQ(found.Store->TotalHits, 3);
    const TResourceQuickSearch none = QuickSearchResource(easton, "zebra");
    EXPECT_FALSE(none.Store);
    EXPECT_EQ(none.Message,
              "No matching entries found in Easton for your search phrase.\nTry the Full Library Search function to "
              "widen your search.");
    EXPECT_EQ(QuickSearchResource(easton, "  ").Message, "Please specify text to search for.");
}

}  // namespace
}  // namespace kvx
