// The module tab bar offscreen: which changes of tab are reported, hidden tabs, and
// the round of visible tabs.
#include "views/module_tab_bar.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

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

}  // namespace
}  // namespace kvx
