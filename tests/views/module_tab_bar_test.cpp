// The module tab bar offscreen: which changes of tab are reported, hidden tabs, the
// round of visible tabs, and tabs drawn as the "Tab Appearance" settings say.
#include "views/module_tab_bar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "library/settings.h"
#include "tests/library/view_library.h"

namespace kvx {
namespace {

std::vector<TModuleTabBar::TTab> FourTabs() {
    return {{"KJV", "King James Version"}, {"ABC", "ABC Test Bible", false}, {"UTF", "UTF-8 Bible"},
            {"R&D", "Hidden", false}};
}

TEST(ModuleTabBar, FillingAndQuietChoicesAreNotReportedButTheUsersAre) {
    TModuleTabBar bar;
    QSignalSpy chosen(&bar, &TModuleTabBar::TabChosen);
    bar.SetTabs(FourTabs());
    ASSERT_EQ(bar.count(), 4);
    EXPECT_EQ(bar.tabText(3), QStringLiteral("R&D"));
    EXPECT_EQ(bar.tabToolTip(0), QStringLiteral("King James Version"));
    EXPECT_EQ(bar.currentIndex(), 0);
    bar.SelectQuietly(1);
    EXPECT_EQ(bar.currentIndex(), 1);
    EXPECT_TRUE(bar.isTabVisible(1));  // chosen, so shown
    bar.SetTabs(FourTabs());  // again, over the old tabs
    EXPECT_EQ(chosen.count(), 0);

    bar.setCurrentIndex(2);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().toInt(), 2);
}

TEST(ModuleTabBar, VisibilityFollowsTheFlagsButNeverHidesEveryTab) {
    struct Case {
        std::vector<bool> shown;
        std::vector<bool> visible;
    };
    const Case cases[] = {
        {{true, false, true, false}, {true, false, true, false}},
        {{false, false, false, true}, {false, false, false, true}},
        {{false, false, false, false}, {true, false, false, false}},
        {{false, true}, {false, true, true, false}},  // flags for fewer tabs leave the rest as they were
    };
    for (const Case& c : cases) {
        TModuleTabBar bar;
        bar.SetTabs(FourTabs());
        bar.SetTabVisibility(c.shown);
        for (int i = 0; i < bar.count(); ++i)
            EXPECT_EQ(bar.isTabVisible(i), c.visible[static_cast<size_t>(i)]) << "tab " << i;
    }
    TModuleTabBar bar;
    bar.SetTabs(FourTabs());
    bar.RevealAllTabs();
    for (int i = 0; i < bar.count(); ++i) EXPECT_TRUE(bar.isTabVisible(i)) << "tab " << i;
}

TEST(ModuleTabBar, TheNextVisibleTabGoesRoundAndSkipsHiddenOnes) {
    TModuleTabBar bar;
    bar.SetTabs(FourTabs());  // visible: 0 and 2
    EXPECT_EQ(bar.NextVisibleTab(), 2);
    bar.SelectQuietly(2);
    EXPECT_EQ(bar.NextVisibleTab(), 0);
    bar.SetTabVisibility({false, false, true, false});
    EXPECT_EQ(bar.NextVisibleTab(), -1);  // no other
    bar.SetTabs({});
    EXPECT_EQ(bar.NextVisibleTab(), -1);
}

// A bar of three shown tabs, the first current, drawn with the settings as they are.
class TabAppearanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetSettings();
        TSettings& s = Settings();
        s.RzTabsInactiveColor = kInactive;
        s.RzTabsActiveColor = kActive;
        s.RzTabsCorrespondingColor = kCorresponding;
        s.RzTabsTextColor = RgbColor(0, 0, 0);
        s.RzTabsFont = "DejaVu Sans";
        s.RzTabsFontSize = 12;
    }
    void TearDown() override { test::ResetSettings(); }

    void Show(TModuleTabBar& bar) {
        bar.SetTabs({{"KJV", "King James Version"}, {"ABC", "ABC Test Bible"}, {"UTF", "UTF-8 Bible"}});
        bar.resize(std::max(bar.sizeHint().width(), 400), bar.sizeHint().height());
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    }
    // A point of the tab's fill: low in the tab, clear of its caption and edges.
    static QPoint Fill(const TModuleTabBar& bar, int tab) {
        const QRect r = bar.tabRect(tab);
        return QPoint(r.left() + 4, r.bottom() - 3);
    }
    static QColor Drawn(TModuleTabBar& bar, const QPoint& at) { return bar.grab().toImage().pixelColor(at); }

    static constexpr TColor kInactive = RgbColor(200, 40, 40);
    static constexpr TColor kActive = RgbColor(40, 40, 200);
    static constexpr TColor kCorresponding = RgbColor(40, 200, 40);
};

TEST_F(TabAppearanceTest, TabsAreFilledInTheirColoursAndTheCurrentCaptionIsBold) {
    TModuleTabBar bar;
    Show(bar);
    const QColor active(40, 40, 200), inactive(200, 40, 40), corresponding(40, 200, 40);
    EXPECT_EQ(bar.font().pointSize(), 12);
    EXPECT_EQ(bar.font().family(), QStringLiteral("DejaVu Sans"));
    bar.SetTabCorresponding(2, true);
    bar.SetTabCorresponding(0, true);  // the current tab keeps its own colour
    const QColor expected[] = {active, inactive, corresponding};
    for (int tab = 0; tab < 3; ++tab) {
        EXPECT_EQ(bar.TabColor(tab), expected[tab]) << tab;
        EXPECT_EQ(Drawn(bar, Fill(bar, tab)), expected[tab]) << tab;
        EXPECT_EQ(bar.TabFont(tab).bold(), tab == 0) << tab;
        // The tab has room for its caption in bold, whichever tab is current.
        QFont bold = bar.font();
        bold.setBold(true);
        EXPECT_GT(bar.tabRect(tab).width(), QFontMetrics(bold).horizontalAdvance(bar.tabText(tab))) << tab;
    }
    // Another current tab: the colours and the bold caption move with it.
    bar.setCurrentIndex(1);
    EXPECT_EQ(Drawn(bar, Fill(bar, 1)), active);
    EXPECT_EQ(Drawn(bar, Fill(bar, 0)), corresponding);
    EXPECT_TRUE(bar.TabFont(1).bold());
    EXPECT_FALSE(bar.TabFont(0).bold());
    // Bold captions for all, and tabs spread over the strip.
    Settings().RzTabsTextBold = true;
    Settings().RzTabsAlign = true;
    bar.ApplyAppearance();
    for (int tab = 0; tab < 3; ++tab) EXPECT_TRUE(bar.TabFont(tab).bold()) << tab;
    EXPECT_TRUE(bar.expanding());
    EXPECT_GE(bar.tabRect(2).right(), bar.width() - 2);
}

TEST_F(TabAppearanceTest, TheTabShapeFollowsTheSetting) {
    struct Case {
        int style;
        TModuleTabBar::TShape shape;
        bool topLeftFilled;  // a slanted or rounded left edge leaves the corner out
    };
    const Case cases[] = {
        {0, TModuleTabBar::TShape::SingleSlant, true},
        {1, TModuleTabBar::TShape::DoubleSlant, false},
        {2, TModuleTabBar::TShape::CutCorner, true},
        {3, TModuleTabBar::TShape::RoundCorners, false},
        {7, TModuleTabBar::TShape::RoundCorners, false},  // out of range: the last shape
    };
    const QColor active(40, 40, 200);
    for (const Case& c : cases) {
        Settings().RzTabsStyle = c.style;
        TModuleTabBar bar;
        Show(bar);
        EXPECT_EQ(bar.Shape(), c.shape) << c.style;
        const QRect r = bar.tabRect(0);
        EXPECT_EQ(Drawn(bar, QPoint(r.center().x(), r.top() + 2)), active) << c.style;
        EXPECT_NE(Drawn(bar, QPoint(r.right() - 1, r.top() + 1)), active) << c.style;
        EXPECT_EQ(Drawn(bar, QPoint(r.left() + 2, r.top() + 1)) == active, c.topLeftFilled) << c.style;
    }
}

TEST_F(TabAppearanceTest, CaptionsInTheDesktopsColourStayReadableOnEveryTab) {
    constexpr TColor yellow = RgbColor(255, 255, 0);
    Settings().RzTabsCorrespondingColor = yellow;
    Settings().RzTabsTextColor = kColorBtnText;
    TModuleTabBar bar;
    // A dark theme: light button text, which would hardly show on yellow.
    QPalette dark = bar.palette();
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    bar.setPalette(dark);
    Show(bar);
    bar.SetTabCorresponding(2, true);
    auto stored = [](const QColor& c) { return RgbColor(c.red(), c.green(), c.blue()); };
    EXPECT_GE(ContrastRatio(stored(bar.TabTextColor(2)), yellow), kReadableContrast);
    // A colour the user chose is drawn as chosen.
    Settings().RzTabsTextColor = RgbColor(250, 250, 250);
    bar.ApplyAppearance();
    EXPECT_EQ(bar.TabTextColor(2), QColor(250, 250, 250));
}

}  // namespace
}  // namespace kvx
