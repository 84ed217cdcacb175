// The preferences' values, loaded from the store and applied back, on a fresh copy of
// the small test library (applying changes the modules' flags).
#include <gtest/gtest.h>

#include <functional>

#include "library/module_library.h"
#include "library/preferences.h"
#include "tests/library/view_library.h"

namespace kvx {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(library_.LoadInstallation({test::ViewLibraryFolder(), test::ViewLibraryFolder()}).Loaded());
        settings_.DefaultFont.MainFont = "DejaVu Sans";
        for (TPropertiesBibleView* p : {&settings_.BibleText, &settings_.VerseListText}) p->MainFont = "DejaVu Sans";
        for (TPropertiesResourceView* p : {&settings_.BookText, &settings_.CmtText}) p->MainFont = "DejaVu Sans";
    }
    TModuleLibrary library_;
    TSettings settings_;
};

TEST_F(PreferencesTest, ApplyingWhatWasLoadedChangesNothing) {
    const TSettings before = settings_;
    const TPreferencesApplied applied = ApplyPreferences(LoadPreferences(settings_, library_), settings_, library_);
    EXPECT_EQ(settings_, before);
    EXPECT_FALSE(applied.RedrawBible || applied.RedrawBooks || applied.RedrawCommentaries ||
                 applied.DefaultTextApplied || applied.HotKeyChanged || applied.BibleTabsChanged ||
                 applied.TabAppearanceChanged);
}

TEST_F(PreferencesTest, EachChangeRedrawsOnlyWhatShowsIt) {
    struct Case {
        const char* name;
        std::function<void(TPreferences&)> change;
        bool bible, books, commentaries;
    };
    const Case cases[] = {
        {"next chapter link", [](TPreferences& p) { p.IncChNext = !p.IncChNext; }, true, false, false},
        {"default font", [](TPreferences& p) { p.FontName = "DejaVu Serif"; }, true, true, true},
        {"strong's colour", [](TPreferences& p) { p.StrongsLink = RgbColor(1, 2, 3); }, true, true, true},
        {"link style", [](TPreferences& p) { p.LinkMultipleVerses = !p.LinkMultipleVerses; }, false, true, true},
        {"margin link", [](TPreferences& p) { p.BookLinks.front().Checked = !p.BookLinks.front().Checked; }, true, true,
         true},
        {"reuse lists", [](TPreferences& p) { p.ReuseVerseLists = true; }, false, false, false},
    };
    for (const Case& c : cases) {
        TSettings settings = settings_;
        TPreferences values = LoadPreferences(settings, library_);
        c.change(values);
        const TPreferencesApplied applied = ApplyPreferences(values, settings, library_);
        EXPECT_EQ(applied.RedrawBible, c.bible) << c.name;
        EXPECT_EQ(applied.RedrawBooks, c.books) << c.name;
        EXPECT_EQ(applied.RedrawCommentaries, c.commentaries) << c.name;
    }
}

TEST_F(PreferencesTest, TheDefaultFontReachesOnlyPanelsThatFollowIt) {
    settings_.BookText.UseDefaultFont = false;
    TPreferences values = LoadPreferences(settings_, library_);
    EXPECT_FALSE(values.PanelsFollowDefaults);
    values.FontName = "DejaVu Serif";
    values.FontSize = 14;
    const TPreferencesApplied applied = ApplyPreferences(values, settings_, library_);
    EXPECT_TRUE(applied.DefaultTextApplied);
    EXPECT_EQ(settings_.DefaultFont.MainFont, "DejaVu Serif");
    EXPECT_EQ(settings_.BibleText.MainFont, "DejaVu Serif");
    EXPECT_EQ(settings_.BibleText.MainSize, 14);
    EXPECT_EQ(settings_.CmtText.MainFont, "DejaVu Serif");
    EXPECT_EQ(settings_.BookText.MainFont, "DejaVu Sans");
}

TEST_F(PreferencesTest, TheReferenceBibleStaysShownAndFlagsFollowTheChecks) {
    TPreferences values = LoadPreferences(settings_, library_);
    ASSERT_FALSE(values.BibleTabs.empty());
    int fixed = 0;
    for (TModuleCheck& check : values.BibleTabs) {
        fixed += check.Fixed;
        check.Checked = false;
    }
    EXPECT_EQ(fixed, 1);
    values.CommentaryTabs.front().Checked = false;
    values.HookVersePasteHotKey = !values.HookVersePasteHotKey;
    const TPreferencesApplied applied = ApplyPreferences(values, settings_, library_);
    EXPECT_TRUE(applied.BibleTabsChanged);
    EXPECT_TRUE(applied.CommentaryTabsChanged);
    EXPECT_FALSE(applied.BookTabsChanged);
    EXPECT_TRUE(applied.HotKeyChanged);
    EXPECT_TRUE(library_.KJVBible()->TabShown());
    for (const auto& bible : library_.BibleModules())
        EXPECT_EQ(bible->TabShown(), bible.get() == library_.KJVBible()) << bible->Abbreviation();
    EXPECT_FALSE(library_.CommentaryModules().front()->TabShown());
}

TEST_F(PreferencesTest, StoredValuesOutOfRangeLoadAsTheNearestAndDropDownsFindTheirModules) {
    settings_.RzTabsStyle = 9;
    settings_.DefaultFont.MainSize = 200;
    settings_.RzTabsFontSize = 1;
    settings_.DblClickBibleWordAction = -3;
    settings_.GTVCmtyFavoriteModule = "TSK";
    settings_.DblClickBibleWordSelectedBook = "Nowhere";
    const TPreferences values = LoadPreferences(settings_, library_);
    EXPECT_EQ(values.TabStyle, 3);
    EXPECT_EQ(values.FontSize, 20);
    EXPECT_EQ(values.TabSize, 6);
    EXPECT_EQ(values.DblClickBibleWordAction, 0);
    ASSERT_LT(static_cast<size_t>(values.FavoriteCommentary), values.CommentaryAbbreviations.size());
    EXPECT_EQ(values.CommentaryAbbreviations[static_cast<size_t>(values.FavoriteCommentary)], "TSK");
    EXPECT_EQ(values.CommentaryItems[static_cast<size_t>(values.FavoriteCommentary)],
              "[TSK] Treasury of Scripture Knowledge");
    EXPECT_EQ(values.SelectedBook, 0);  // an absent book: the first
    EXPECT_EQ(values.BookTabs.front().Caption.find(" - "), values.BookTabs.front().Abbreviation.size());
}

}  // namespace
}  // namespace kvx

namespace kvx {
namespace {

TEST(PanelProperties, APanelFollowsTheDefaultsOrKeepsItsOwn) {
    TSettings s;
    s.DefaultFont = {RgbColor(1, 1, 1), RgbColor(2, 2, 2), "Default Face", 12};
    TPanelPropertiesSet panels = LoadPanelProperties(s);
    EXPECT_TRUE(panels[0].UseDefaults);
    panels[0] = {"Own Face", 15, RgbColor(9, 9, 9), RgbColor(8, 8, 8), false};
    panels[2].UseDefaults = true;
    panels[2].Font = "ignored";
    ApplyPanelProperties(panels, s);
    EXPECT_EQ(s.BibleText.MainFont, "Own Face");
    EXPECT_EQ(s.BibleText.MainSize, 15);
    EXPECT_FALSE(s.BibleText.UseDefaultFont);
    EXPECT_EQ(s.BibleText.NoteColumnColor, RgbColor(8, 8, 8));
    EXPECT_EQ(s.CmtText.MainFont, "Default Face");
    EXPECT_EQ(s.CmtText.BackgroundColor, RgbColor(1, 1, 1));
    EXPECT_EQ(s.VerseListText.NoteColumnColor, RgbColor(1, 1, 1));
    // Read back as applied.
    EXPECT_EQ(LoadPanelProperties(s)[0].Font, "Own Face");
    EXPECT_EQ(std::string(PanelPropertiesTitle(TPanelKind::Books)), "Books and Dictionaries Panel");
}

}  // namespace
}  // namespace kvx
