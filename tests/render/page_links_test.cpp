// The link schemes of a passage page: every scheme written and read back, numbers at
// the ends of int, and the links that read as none.
#include "render/page_links.h"

#include <climits>

#include <gtest/gtest.h>

namespace kvx {
namespace {

constexpr TPageLinkKind kKinds[] = {TPageLinkKind::Verse,          TPageLinkKind::ListPage,
                                    TPageLinkKind::Commentary,     TPageLinkKind::BookReferences,
                                    TPageLinkKind::EditCommentary, TPageLinkKind::HebrewStrongs,
                                    TPageLinkKind::GreekStrongs};

TEST(PageLinks, EverySchemeIsWrittenAndReadBack) {
    const std::pair<TPageLink, std::string> cases[] = {
        {{TPageLinkKind::Verse, 23146}, "lp:23146"},
        {{TPageLinkKind::ListPage, 100}, "pn:100"},
        {{TPageLinkKind::Commentary, 1, 0}, "lc:1,0"},
        {{TPageLinkKind::BookReferences, 0, 3}, "ld:0,3"},
        {{TPageLinkKind::EditCommentary, 2, 30}, "ec:2,30"},
        {{TPageLinkKind::HebrewStrongs, 7225}, "h:7225"},
        {{TPageLinkKind::GreekStrongs, -1}, "g:-1"},
    };
    for (const auto& [link, href] : cases) {
        EXPECT_EQ(FormatPageLink(link), href);
        EXPECT_EQ(ParsePageLink(href), link) << href;
    }
    // Only the margin links carry a second number.
    for (TPageLinkKind kind : kKinds)
        EXPECT_EQ(PageLinkHasTarget(kind), kind == TPageLinkKind::Commentary || kind == TPageLinkKind::BookReferences ||
                                               kind == TPageLinkKind::EditCommentary);
}

TEST(PageLinks, EveryIntSurvivesTheRoundTrip) {
    for (TPageLinkKind kind : kKinds)
        for (int number : {0, 1, -1, 99999, INT_MAX, INT_MIN})
            for (int target : {0, -7, INT_MAX, INT_MIN}) {
                TPageLink link{kind, number, PageLinkHasTarget(kind) ? target : 0};
                const std::string href = FormatPageLink(link);
                EXPECT_EQ(ParsePageLink(href), link) << href;
            }
}

TEST(PageLinks, MalformedLinksReadAsNone) {
    const char* const cases[] = {
        // No scheme, or one the page does not write (schemes are lower case).
        "", "nocolon", ":5", "xx:1", "LP:5",
        // An empty number, a sign alone, a plus sign or blanks, which are never written.
        "lp:", "lp:-", "lp:+5", "lp: 5", "lp:5 ",
        // Anything but decimal digits.
        "lp:abc", "lp:5x", "lp:0x10", "lp:1.5", "h:abc", "ld:0,x", "ld:0,--1",
        // Beyond int, on either side of the comma.
        "lp:2147483648", "lp:-2147483649", "pn:99999999999999999999", "lc:2147483648,0", "ec:0,2147483648",
        // A second number the scheme does not have.
        "lp:1,2", "h:1,2",
        // A missing comma, an empty number on either side of it, a third number.
        "lc:1", "ld:0;3", "lc:1,", "lc:,1", "ec:1,2,3",
    };
    for (const char* href : cases) EXPECT_EQ(ParsePageLink(href), std::nullopt) << '"' << href << '"';
}

TEST(PageLinks, NumbersWithLeadingZerosStillRead) {
    EXPECT_EQ(ParsePageLink("lp:0005"), (TPageLink{TPageLinkKind::Verse, 5}));
    EXPECT_EQ(ParsePageLink("ld:00,-03"), (TPageLink{TPageLinkKind::BookReferences, 0, -3}));
    EXPECT_EQ(ParsePageLink("g:-0"), (TPageLink{TPageLinkKind::GreekStrongs, 0}));
}

}  // namespace
}  // namespace kvx
