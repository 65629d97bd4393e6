#include "game/frame/tap_bounce.h"

#include <vector>

namespace pebble {

void tapBounce(Scope& scope, const ObjectPtr& obj, double base, double peak) {
    if (!obj) return;
    double sx = obj->xScale < 0 ? -1 : 1, sy = obj->yScale < 0 ? -1 : 1;
    // The way back starts from the peak itself, once the way up has ended.
    scope.sequence({{obj, TweenParams{.xScale = peak * sx, .yScale = peak * sy, .time = tapBounceStep}},
                    {obj, TweenParams{.xScale = base * sx, .yScale = base * sy, .time = tapBounceStep}}});
}

namespace {

struct BounceRow {
    BounceScale scale;
    BounceTarget target;
    std::vector<std::string> levels;
};

const std::vector<BounceRow>& bounceTable() {
    using T = BounceTarget;
    static const std::vector<BounceRow> rows = {
        {{0.4, 0.45},
         T::NumberBox,
         {"game1-7", "game2-4", "game3-1", "game3-6", "game4-1", "game4-4", "game4-6", "game5-6", "game6-2", "game5-2",
          "game6-1"}},
        {{0.4, 0.45}, T::PaletteColour, {"game1-1"}},
        {{0.4, 0.45}, T::PalettePiece, {"game3-7"}},
        {{0.45, 0.5}, T::HandCard, {"game1-4", "game2-5", "game2-6", "game3-3", "game4-5", "game5-4"}},
        {{0.5, 0.55}, T::MarkedPicture, {"game1-3", "game2-1"}},
        {{0.6, 0.65}, T::LitPicture, {"game6-1", "game6-3"}},
        {{0.35, 0.4}, T::Card, {"game1-5"}},
        {{0.35, 0.4}, T::NumberBox, {"game5-1"}},
        {{0.3, 0.35}, T::CardPicture, {"game1-5"}},
        {{0.3, 0.35}, T::PalettePiece, {"game3-2"}},
        {{0.36, 0.4}, T::Option, {"game5-3"}},
        {{0.3, 0.4}, T::PalettePiece, {"game5-7"}},
    };
    return rows;
}

}  // namespace

std::optional<BounceScale> bounceScale(const std::string& levelName, BounceTarget target) {
    for (const auto& r : bounceTable()) {
        if (r.target != target) continue;
        for (const auto& l : r.levels)
            if (l == levelName) return r.scale;
    }
    return std::nullopt;
}

}  // namespace pebble
