// The "ActiveResources" list: its positions, lists too short or too long, and entries
// that are no number or out of range.
#include "library/active_resources.h"

#include <gtest/gtest.h>

namespace kvx {
namespace {

using TItems = std::vector<std::string>;

TEST(ActiveResources, EachPositionHasItsMeaning) {
    const TActiveResources active = TActiveResources::Read({"ABC", "TSK", "120", "Easton", "7", "KJV"});
    EXPECT_EQ(active.Bible, "ABC");
    EXPECT_EQ(active.Commentary, "TSK");
    EXPECT_EQ(active.CommentaryEntry, 120);
    EXPECT_EQ(active.Book, "Easton");
    EXPECT_EQ(active.BookEntry, 7);
    EXPECT_EQ(active.VerseListBible, "KJV");
}

TEST(ActiveResources, WritesSixItemsAndReadsThemBack) {
    TActiveResources active;
    active.Bible = "XYZ";
    active.Commentary = "MINE";
    active.CommentaryEntry = 0;
    active.Book = "dup";
    active.BookEntry = 31101;
    active.VerseListBible = "KJV";
    EXPECT_EQ(active.Write(), (TItems{"XYZ", "MINE", "0", "dup", "31101", "KJV"}));
    EXPECT_EQ(TActiveResources::Read(active.Write()), active);

    // Nothing shown: empty items, six of them all the same.
    EXPECT_EQ(TActiveResources{}.Write(), (TItems{"", "", "", "", "", ""}));
    EXPECT_EQ(TActiveResources::Read(TActiveResources{}.Write()), TActiveResources{});

    // A module of no entry, and an entry of no module, are written as they are.
    TActiveResources odd;
    odd.Commentary = "TSK";
    odd.BookEntry = -3;
    EXPECT_EQ(odd.Write(), (TItems{"", "TSK", "", "", "-3", ""}));
    EXPECT_EQ(TActiveResources::Read(odd.Write()), odd);
}

TEST(ActiveResources, FewerThanFiveItemsAreNotUsedAtAll) {
    const TItems full = {"XYZ", "TSK", "1", "Easton", "2", "KJV"};
    for (size_t size = 0; size < 5; ++size) {
        const TItems items(full.begin(), full.begin() + static_cast<long>(size));
        EXPECT_EQ(TActiveResources::Read(items), TActiveResources{}) << size;
    }
    // Five: all but the sixth.
    const TActiveResources five = TActiveResources::Read(TItems(full.begin(), full.begin() + 5));
    EXPECT_EQ(five.Bible, "XYZ");
    EXPECT_EQ(five.Commentary, "TSK");
    EXPECT_EQ(five.CommentaryEntry, 1);
    EXPECT_EQ(five.Book, "Easton");
    EXPECT_EQ(five.BookEntry, 2);
    EXPECT_EQ(five.VerseListBible, "");
}

TEST(ActiveResources, ItemsPastTheSixthArePassedOver) {
    const TActiveResources active = TActiveResources::Read({"XYZ", "TSK", "1", "Easton", "2", "KJV", "more", "9"});
    EXPECT_EQ(active.Write(), (TItems{"XYZ", "TSK", "1", "Easton", "2", "KJV"}));
}

TEST(ActiveResources, AnEntryIsAWholeDecimalNumberOfTypeInt) {
    struct Case {
        const char* text;
        std::optional<int> entry;
    };
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-3", -3},
        {"+5", 5},
        {" 7", 7},  // leading white space is allowed
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"7 ", std::nullopt},  // nothing may follow
        {"0x10", std::nullopt},
        {"1.5", std::nullopt},
        {"2147483648", std::nullopt},   // past an int
        {"-2147483649", std::nullopt},  // before an int
        {"99999999999999999999999", std::nullopt},  // past a long
    };
    for (const Case& c : cases) {
        const TActiveResources active = TActiveResources::Read({"", "", c.text, "", c.text});
        EXPECT_EQ(active.CommentaryEntry, c.entry) << '"' << c.text << '"';
        EXPECT_EQ(active.BookEntry, c.entry) << '"' << c.text << '"';
    }
}

TEST(ActiveResources, AnEntryIsUsedWhenTheModuleHasIt) {
    EXPECT_EQ(EntryWithin(0, 10, -1), 0);
    EXPECT_EQ(EntryWithin(9, 10, -1), 9);
    EXPECT_EQ(EntryWithin(10, 10, -1), -1);
    EXPECT_EQ(EntryWithin(-1, 10, 4), 4);
    EXPECT_EQ(EntryWithin(std::nullopt, 10, 4), 4);
    EXPECT_EQ(EntryWithin(0, 0, 4), 4);  // a module of no entries
    EXPECT_EQ(EntryWithin(2147483647, 2147483647, 4), 4);
}

}  // namespace
}  // namespace kvx
