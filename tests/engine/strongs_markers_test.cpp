// The Strong's marker scanner: which bytes are markers, how their numbers read under
// the two rules for a bad number, and what a text becomes when they are replaced.
#include "engine/strongs_markers.h"

#include <gtest/gtest.h>

namespace kvx {
namespace {

TEST(StrongsMarkers, OnlyTheTwoMarkerBytesAreMarkers) {
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(IsStrongsMarker(static_cast<char>(c)), c == 2 || c == 3) << c;
    EXPECT_EQ(StrongsLetter(kHebrewStrongsMarker), 'H');
    EXPECT_EQ(StrongsLetter(kGreekStrongsMarker), 'G');
}

TEST(StrongsMarkers, NumbersReadUnderEitherRule) {
    struct Case {
        const char* digits;
        std::optional<int> dropMarker;
        int readAsZero;
    };
    const Case cases[] = {
        {"07225", 7225, 7225},
        {"99999", 99999, 99999},
        {"00000", 0, 0},
        {"  123", 123, 123},
        {"-0012", -12, 0},
        {" +012", 12, 0},
        {"1x345", std::nullopt, 0},
        {"12 34", std::nullopt, 0},
        {"123  ", std::nullopt, 0},
        {"     ", std::nullopt, 0},
        {"   -1", -1, 0},
        {"    -", std::nullopt, 0},
        {"--123", std::nullopt, 0},
        // Cut short by the end of the text: no number for the page, the digits for the copy.
        {"12", std::nullopt, 12},
        {"", std::nullopt, 0},
        // Only five characters belong to a marker.
        {"0123456", 1234, 1234},
        {"12345x", 12345, 12345},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadStrongsNumber(c.digits, TBadStrongsNumber::DropMarker), c.dropMarker) << '"' << c.digits << '"';
        EXPECT_EQ(ReadStrongsNumber(c.digits, TBadStrongsNumber::ReadAsZero), std::optional<int>(c.readAsZero))
            << '"' << c.digits << '"';
    }
}

// Each marker as "[H430|00430]": its language, number and the characters it took.
std::string Show(std::string_view text, TBadStrongsNumber rule) {
    return ReplaceStrongsMarkers(text, rule, [](const TStrongsMarker& m) {
        return std::string("[") + (m.Hebrew ? 'H' : 'G') + std::to_string(m.Number) + "|" + std::string(m.Digits) + "]";
    });
}

TEST(StrongsMarkers, ReplacingMarkersUnderEitherRule) {
    struct Case {
        std::string text, dropMarker, readAsZero;
    };
    const Case cases[] = {
        {"", "", ""},
        {"no markers at all", "no markers at all", "no markers at all"},
        {"God\x02" "00430 created", "God[H430|00430] created", "God[H430|00430] created"},
        {"\x02" "00001\x03" "00002", "[H1|00001][G2|00002]", "[H1|00001][G2|00002]"},
        {"sent\x03" "1x345 not", "sent1x345 not", "sent[G0|1x345] not"},
        {"a\x03" "-0005 b", "a[G-5|-0005] b", "a[G0|-0005] b"},
        {"end\x02" "12", "end12", "end[H12|12]"},
        {"end\x02", "end", "end[H0|]"},
        // A dropped marker's characters are text again, and may hold the next marker.
        {"\x02\x03" "00012 x", "[G12|00012] x", "[H0|\x03" "0001]2 x"},
        {"\x02\x02\x02", "", "[H0|\x02\x02]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Show(c.text, TBadStrongsNumber::DropMarker), c.dropMarker) << c.text;
        EXPECT_EQ(Show(c.text, TBadStrongsNumber::ReadAsZero), c.readAsZero) << c.text;
        // The reading text of a verse drops markers by the same walk as ReadAsZero.
        std::string reading = c.text;
        RemoveStrongsMarkers(reading);
        EXPECT_EQ(reading, ReplaceStrongsMarkers(c.text, TBadStrongsNumber::ReadAsZero,
                                                 [](const TStrongsMarker&) { return std::string(); }))
            << c.text;
    }
}

TEST(StrongsMarkers, AReplacementIsNotScannedAgain) {
    int calls = 0;
    const std::string out = ReplaceStrongsMarkers("a\x02" "00001 b\x03" "00002", TBadStrongsNumber::DropMarker,
                                                  [&](const TStrongsMarker&) {
                                                      ++calls;
                                                      return std::string("\x03" "00009");
                                                  });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(out, "a\x03" "00009 b\x03" "00009");
}

}  // namespace
}  // namespace kvx
