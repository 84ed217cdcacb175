// The Go to Verse box's reading of typed references.
#include <gtest/gtest.h>

#include "library/go_to_verse.h"
#include "tests/refs/standard_bible.h"

namespace kvx {
namespace {

constexpr int kGenesis = 1, kJohn = 43, kRomans = 45, kSecondTimothy = 55;

int V(int book, int chapter, int verse) { return test::StandardBible().VerseNumber(book, chapter, verse); }

TEST(GoToVerse, ReadsWhatPeopleTypeInTheShownPlace) {
    const TZBBibleModule& bible = test::StandardBible();
    struct Case {
        const char* typed;
        int current;      // the verse the Bible panel shows
        int target;       // 0: the message
        const char* box;  // the box's text afterwards; null: as typed
    };
    const int john3 = V(kJohn, 3, 1);
    const Case cases[] = {
        {"2 Ti 3:16", 1, V(kSecondTimothy, 3, 16), nullptr},
        {"2  Ti  3: 16", 1, V(kSecondTimothy, 3, 16), nullptr},
        {"Ro1", 1, V(kRomans, 1, 1), "Ro 1:1-32"},
        {"Joh 3:16-18", 1, V(kJohn, 3, 16), "Joh 3:16-18"},
        // A range past its chapter's end keeps that chapter's length from its first verse.
        {"Ge 1:20-3:5", 1, V(kGenesis, 1, 20), "Ge 1:20-2:19"},
        {"Lk 2:1", 1, V(42, 2, 1), nullptr},
        // Without letters: chapter and verse, or a verse, where the panel is.
        {"3:16", V(kJohn, 1, 1), V(kJohn, 3, 16), nullptr},
        {"3.16", V(kJohn, 1, 1), V(kJohn, 3, 16), nullptr},
        {"3:16-17", V(kJohn, 1, 1), V(kJohn, 3, 16), nullptr},
        {"16", john3, V(kJohn, 3, 16), nullptr},
        {"-16", john3, V(kJohn, 3, 16), nullptr},
        {"3.x", V(kJohn, 1, 1), V(kJohn, 3, 1), nullptr},
        {"10:", V(kJohn, 1, 1), V(kJohn, 10, 1), nullptr},
        {"3:0", V(kJohn, 1, 1), V(kJohn, 3, 1), nullptr},
        {"0", john3, V(kJohn, 3, 1), nullptr},
        {"3:99", V(kJohn, 1, 1), V(kJohn, 3, 36), nullptr},
        {"99:1", V(kJohn, 1, 1), V(kJohn, 21, 25), nullptr},  // clamped to the nearest verse
        {"16", 0, V(kGenesis, 1, 16), nullptr},  // a panel on no verse reads from Genesis 1
        // What names nothing is explained.
        {":5", john3, 0, nullptr},
        {"0:5", john3, 0, nullptr},
        {"-3:5", john3, 0, nullptr},
        {"99999999999", john3, 0, nullptr},
        {"zzz 3:16", john3, 0, nullptr},
        {"\x01q\x02", john3, 0, nullptr},
        {"--", john3, 0, nullptr},
    };
    for (const Case& c : cases) {
        const TGoToVerse go = GoToVerseText(c.typed, bible, bible, c.current);
        if (c.target == 0) {
            EXPECT_EQ(go.Kind, TGoToVerseKind::Message) << c.typed;
            EXPECT_EQ(go.Message.rfind("Sorry, \"", 0), 0u) << c.typed;
            continue;
        }
        ASSERT_EQ(go.Kind, TGoToVerseKind::Go) << c.typed << ": " << go.Message;
        EXPECT_EQ(bible.VerseReference(go.Verse), bible.VerseReference(c.target)) << c.typed;
        EXPECT_EQ(go.Range.First, go.Verse) << c.typed;
        EXPECT_EQ(go.BoxText, c.box ? std::string(c.box) : std::string(c.typed)) << c.typed;
    }
}

TEST(GoToVerse, SpacingIsMendedBeforeTheParserReadsIt) {
    const TZBBibleModule& bible = test::StandardBible();
    const struct {
        const char* typed;
        const char* text;
    } cases[] = {{"2 Ti 3:16", "2Ti 3:16"}, {"Ro1", "Ro 1"}, {"Ge 1: 1", "Ge 1:1"}, {"Ge 1:  1", "Ge 1: 1"}, {"1  Co    13", "1Co 13"},
                 {"  Ps 23 ", "Ps 23"},     {"R1", "R1"}};
    for (const auto& c : cases) EXPECT_EQ(GoToVerseText(c.typed, bible, bible, 1).Text, c.text) << c.typed;
}

TEST(GoToVerse, AnEmptyBoxDoesNothingAndTheMessageNamesTheText) {
    const TZBBibleModule& bible = test::StandardBible();
    EXPECT_EQ(GoToVerseText("", bible, bible, 1).Kind, TGoToVerseKind::Nothing);
    EXPECT_EQ(GoToVerseText(" \t ", bible, bible, 1).Kind, TGoToVerseKind::Nothing);
    const TGoToVerse miss = GoToVerseText("  nowhere 1 ", bible, bible, 1);
    EXPECT_EQ(miss.Message.substr(0, 48), "Sorry, \"nowhere 1\" is not a recognized verse or ");
    EXPECT_NE(miss.Message.find("Ro 1 (for Romans, chapter 1)"), std::string::npos);
}

}  // namespace
}  // namespace kvx
