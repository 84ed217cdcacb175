#include "library/panel_layout.h"

#include <array>
#include <vector>

namespace kvx {

namespace {

using P = TFixedPanel;
using S = TDockSide;

struct TCandidate {
    S Side;
    P Beside;
};

// The candidates in order, by panel and layout.
std::vector<TCandidate> Candidates(P panel, int layout) {
    switch (panel) {
        case P::Bible:
            if (layout == 0) return {{S::Above, P::Commentaries}, {S::RightOf, P::Books}, {S::RightOf, P::Results}};
            if (layout == 2) return {{S::LeftOf, P::Results}};
            return {{S::Above, P::Results}, {S::LeftOf, P::Books}, {S::LeftOf, P::Commentaries}};
        case P::Books:
            if (layout == 0) return {{S::Below, P::Results}, {S::LeftOf, P::Bible}, {S::LeftOf, P::Commentaries}};
            if (layout == 2) return {};
            return {{S::Above, P::Commentaries}, {S::RightOf, P::Bible}, {S::RightOf, P::Results}};
        case P::Commentaries:
            if (layout == 0) return {{S::Below, P::Bible}, {S::RightOf, P::Books}, {S::RightOf, P::Results}};
            if (layout == 2) return {};
            return {{S::Below, P::Books}, {S::RightOf, P::Bible}, {S::RightOf, P::Results}};
        case P::Results:
            if (layout == 0) return {{S::Above, P::Books}, {S::LeftOf, P::Bible}, {S::LeftOf, P::Commentaries}};
            if (layout == 2) return {{S::Above, P::Books}, {S::Above, P::Commentaries}, {S::RightOf, P::Bible}};
            return {{S::Below, P::Bible}, {S::LeftOf, P::Books}, {S::LeftOf, P::Commentaries}};
    }
    return {};
}

}  // namespace

std::optional<TDockPlacement> RedockPlacement(TFixedPanel panel, int layout,
                                              const std::function<bool(TFixedPanel)>& docked, bool hasBooks,
                                              bool hasCommentaries) {
    if ((panel == P::Books && !hasBooks) || (panel == P::Commentaries && !hasCommentaries)) return std::nullopt;
    if (layout < 0 || layout > 2) layout = 1;
    for (const TCandidate& candidate : Candidates(panel, layout))
        if (candidate.Beside != panel && docked(candidate.Beside)) return TDockPlacement{candidate.Side, candidate.Beside};
    return std::nullopt;
}

}  // namespace kvx
