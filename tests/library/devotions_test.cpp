// The devotional readings found in the index.
#include <gtest/gtest.h>

#include "library/devotions.h"

namespace kvx {
namespace {

// January 1-3 and February 28 and March 1, morning and evening; 29 February is absent.
const std::vector<std::string> kIndex = {
    "01/01/AM/0001", "01/01/PM/0002", "01/02/AM/0003", "01/02/PM/0004", "01/03/AM/660A",
    "01/03/PM/zzzz", "02/28/AM/0010", "02/28/PM/0011", "03/01/AM/0020", "03/01/PM/0021"};

TEST(Devotions, TheDaysReadingIsTheFirstLineAtOrAfterItsKey) {
    struct Case {
        int month, day;
        bool evening;
        int verse;  // 0: the message
        const char* anchor;
    };
    const Case cases[] = {
        {1, 1, false, 1, "01/01/AM"},  {1, 1, true, 2, "01/01/PM"},   {1, 3, false, 0x660A, "01/03/AM"},
        {2, 29, false, 0x20, "03/01/AM"},  // no line for the day: the next day's, with its own anchor
        {12, 31, true, 1, "01/01/AM"},     // past the last line: round to the first
        {1, 3, true, 0, nullptr},          // not four hexadecimal digits
    };
    for (const Case& c : cases) {
        const TDevotionReading r = FindDevotion(kIndex, c.month, c.day, c.evening, 31102);
        if (c.verse == 0) {
            EXPECT_FALSE(r.Found);
            EXPECT_EQ(r.Message, "The devotional index has no usable reading for 01/03/PM.");
            continue;
        }
        ASSERT_TRUE(r.Found) << c.month << "/" << c.day;
        EXPECT_EQ(r.Verse, c.verse) << c.month << "/" << c.day;
        EXPECT_EQ(r.Anchor, c.anchor) << c.month << "/" << c.day;
    }
    // A verse beyond the Bible and an empty index say so too.
    EXPECT_FALSE(FindDevotion(kIndex, 1, 3, false, 100).Found);
    EXPECT_FALSE(FindDevotion({}, 1, 1, false, 31102).Found);
}

TEST(Devotions, AMonthListsTheDaysItHasReadingsFor) {
    EXPECT_EQ(DevotionDays(kIndex, 1), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(DevotionDays(kIndex, 2), (std::vector<std::string>{"28"}));
    EXPECT_TRUE(DevotionDays(kIndex, 4).empty());
}

}  // namespace
}  // namespace kvx
