// Colours that read on light and dark pages.
#include "render/display_options.h"

#include <gtest/gtest.h>

namespace kvx {
namespace {

constexpr TColor kWhite = RgbColor(0xFF, 0xFF, 0xFF), kBlack = RgbColor(0, 0, 0);
constexpr TColor kDarkPage = RgbColor(0x2A, 0x2E, 0x32);  // a dark theme's window colour

TEST(SearchKeys, StepsGoRoundBothWays) {
    struct Case {
        int index, count;
        bool forward;
        int next;
    } cases[] = {{-1, 3, true, 0}, {0, 3, true, 1}, {2, 3, true, 0}, {-1, 3, false, 2}, {0, 3, false, 2}, {2, 3, false, 1}};
    for (const Case& c : cases) EXPECT_EQ(StepSearchKey(c.index, c.count, c.forward), c.next) << c.index;
}

TEST(Contrast, RatiosOfKnownPairs) {
    EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(kWhite, kWhite), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(kColorBlue, kWhite), 8.59, 0.01);
    EXPECT_NEAR(ContrastRatio(kColorYellow, kWhite), 1.07, 0.01);  // white on the hit colour
    EXPECT_EQ(TextColorOn(kColorYellow), kBlack);
    EXPECT_EQ(TextColorOn(kDarkPage), kWhite);
}

TEST(Contrast, ReadableColorMovesOnlyAsFarAsNeeded) {
    struct Case {
        TColor color, background;
    } cases[] = {
        {kColorGreen, kDarkPage}, {kColorPurple, kDarkPage}, {kColorTeal, kDarkPage}, {kColorOlive, kDarkPage},
        {kColorYellow, kWhite},   {kColorGreen, kWhite},     {kDarkPage, kDarkPage}, {kWhite, kWhite},
    };
    for (const Case& c : cases) {
        const TColor readable = ReadableColor(c.color, c.background);
        EXPECT_GE(ContrastRatio(readable, c.background), kReadableContrast) << std::hex << c.color << " on " << c.background;
        if (ContrastRatio(c.color, c.background) >= kReadableContrast) {
            EXPECT_EQ(readable, c.color);
        }
    }
    // Purple on a dark page turns lighter, keeping more red and blue than green.
    const TColor purple = ReadableColor(kColorPurple, kDarkPage);
    EXPECT_GT(RelativeLuminance(purple), RelativeLuminance(kColorPurple));
    EXPECT_GT(purple & 0xFF, (purple >> 8) & 0xFF);
}

TEST(Contrast, OnlyColoursStillAtTheirDefaultsFollowTheBackground) {
    TPropertiesBibleView stored;  // the built-in defaults
    stored.StrongsLinkColor = RgbColor(0x10, 0x20, 0x10);  // the user's own choice
    TPropertiesBibleView resolved = stored;
    resolved.BackgroundColor = kDarkPage;
    resolved.TextColor = RgbColor(0xEE, 0xEE, 0xEE);
    const TPropertiesBibleView page = ReadableOnBackground(stored, resolved);
    EXPECT_EQ(page.StrongsLinkColor, stored.StrongsLinkColor);
    EXPECT_EQ(page.TextColor, resolved.TextColor);
    for (TColor c : {page.FootnotesColor, page.CommentLinkColor, page.DictLinkColor})
        EXPECT_GE(ContrastRatio(c, kDarkPage), kReadableContrast) << std::hex << c;
    // On a white page the defaults mostly read already and are kept.
    resolved.BackgroundColor = kWhite;
    resolved.StrongsLinkColor = kColorGreen;
    stored.StrongsLinkColor = TPropertiesBibleView{}.StrongsLinkColor;
    const TPropertiesBibleView light = ReadableOnBackground(stored, resolved);
    EXPECT_EQ(light.StrongsLinkColor, kColorGreen);
    EXPECT_EQ(light.FootnotesColor, kColorPurple);
}

TEST(Contrast, AResourcePanesDefaultTextAndLinksFollowTheBackground) {
    TPropertiesResourceView stored;  // the built-in defaults: the desktop's colours, blue links
    TPropertiesResourceView resolved = stored;
    resolved.BackgroundColor = kDarkPage;
    resolved.TextColor = RgbColor(0x30, 0x30, 0x30);  // a theme whose text colour did not follow
    resolved.LinkColor = kColorBlue;
    const TPropertiesResourceView page = ReadableOnBackground(stored, resolved);
    EXPECT_GE(ContrastRatio(page.TextColor, kDarkPage), kReadableContrast);
    EXPECT_GE(ContrastRatio(page.LinkColor, kDarkPage), kReadableContrast);
    EXPECT_EQ(page.BackgroundColor, kDarkPage);
    // A link colour of the user's own is kept, readable or not.
    stored.LinkColor = resolved.LinkColor = RgbColor(0x20, 0x20, 0x60);
    EXPECT_EQ(ReadableOnBackground(stored, resolved).LinkColor, stored.LinkColor);
}

}  // namespace
}  // namespace kvx
