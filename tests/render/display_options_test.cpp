// Colours that read on light and dark pages.
#include "render/display_options.h"

#include <gtest/gtest.h>

namespace kvx {
namespace {

constexpr TColor kWhite = RgbColor(0xFF, 0xFF, 0xFF), kBlack = RgbColor(0, 0, 0);
constexpr TColor kDarkPage = RgbColor(0x2A, 0x2E, 0x32);  // a dark theme's window colour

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

}  // namespace
}  // namespace kvx
