// Where the fixed panels go: the re-docking table that brings a hidden panel back
// beside the first of its candidates that is docked, chosen by the named layout last
// applied. The main window asks here and then docks with Qt.
#pragma once

#include <functional>
#include <optional>

namespace kvx {

enum class TFixedPanel { Bible, Books, Commentaries, Results };
enum class TDockSide { LeftOf, Above, RightOf, Below, TabWith };

struct TDockPlacement {
    TDockSide Side = TDockSide::RightOf;
    TFixedPanel Beside = TFixedPanel::Bible;  // beside this panel's tab or split group
    bool operator==(const TDockPlacement&) const = default;
};

// The placement of a panel that is neither showing, floating nor docked under named
// layout 0, 1 or 2 (others read as 1), given which panels are docked; none when no
// candidate is docked or the layout keeps the panel where it is (then it is only shown).
// Books and commentaries come back only when the library has them.
std::optional<TDockPlacement> RedockPlacement(TFixedPanel panel, int layout,
                                              const std::function<bool(TFixedPanel)>& docked, bool hasBooks,
                                              bool hasCommentaries);

}  // namespace kvx
