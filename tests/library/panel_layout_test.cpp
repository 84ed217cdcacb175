// The re-docking table of the fixed panels.
#include <gtest/gtest.h>

#include <set>

#include "library/panel_layout.h"

namespace kvx {
namespace {

using P = TFixedPanel;
using S = TDockSide;

TEST(PanelLayout, AHiddenPanelReturnsBesideTheFirstDockedCandidate) {
    struct Case {
        P panel;
        int layout;
        std::set<P> docked;
        std::optional<TDockPlacement> placement;
    };
    const Case cases[] = {
        {P::Bible, 0, {P::Commentaries, P::Books}, TDockPlacement{S::Above, P::Commentaries}},
        {P::Bible, 0, {P::Books, P::Results}, TDockPlacement{S::RightOf, P::Books}},
        {P::Bible, 1, {P::Books}, TDockPlacement{S::LeftOf, P::Books}},
        {P::Bible, 2, {P::Results, P::Books}, TDockPlacement{S::LeftOf, P::Results}},
        {P::Books, 0, {P::Bible}, TDockPlacement{S::LeftOf, P::Bible}},
        {P::Books, 1, {P::Commentaries}, TDockPlacement{S::Above, P::Commentaries}},
        {P::Books, 2, {P::Bible, P::Results}, std::nullopt},  // layout 2 leaves it where it was
        {P::Commentaries, 1, {P::Results}, TDockPlacement{S::RightOf, P::Results}},
        {P::Results, 0, {P::Bible}, TDockPlacement{S::LeftOf, P::Bible}},
        {P::Results, 1, {P::Bible, P::Books}, TDockPlacement{S::Below, P::Bible}},
        {P::Results, 2, {P::Commentaries, P::Bible}, TDockPlacement{S::Above, P::Commentaries}},
        {P::Results, 7, {P::Bible}, TDockPlacement{S::Below, P::Bible}},  // an unknown layout reads as 1
        {P::Results, 1, {}, std::nullopt},                                 // nothing docked: only shown
    };
    for (const Case& c : cases) {
        const auto placement = RedockPlacement(
            c.panel, c.layout, [&](P p) { return c.docked.count(p) != 0; }, true, true);
        EXPECT_EQ(placement, c.placement) << static_cast<int>(c.panel) << " in layout " << c.layout;
    }
}

TEST(PanelLayout, BooksAndCommentariesComeBackOnlyWhenTheLibraryHasThem) {
    auto all = [](P) { return true; };
    EXPECT_FALSE(RedockPlacement(P::Books, 1, all, false, true));
    EXPECT_FALSE(RedockPlacement(P::Commentaries, 1, all, true, false));
    EXPECT_TRUE(RedockPlacement(P::Books, 1, all, true, false));
}

}  // namespace
}  // namespace kvx
