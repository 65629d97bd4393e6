#pragma once
// The rule of a tap on one of the six boxes of a two-panel puzzle, apart from what it shows: a
// box is judged against its own panel's answer only, and each panel's right box counts once.
#include <array>

#include "game/frame/box_verdict.h"

namespace pebble {

struct TwoPanelBoard {
    std::array<int, 6> num{};            // what each box stands for, boxes 1 to 6 as 0 to 5
    std::array<bool, 6> on{};            // `status` "on": its right tap is not counted yet
    std::array<int, 2> panelAnswer{};
    int countedBoxes = 0;

    // A new puzzle: every box on, nothing counted.
    void reset(const std::array<int, 6>& boxes, const std::array<int, 2>& answers);
    bool solved() const { return countedBoxes >= 2; }
};

// The panel of box 0 to 5: 0 for the left three, 1 for the right three.
inline int panelOfBox(int box) { return box < 3 ? 0 : 1; }

struct BoxJudgement {
    BoxVerdict verdict = BoxVerdict::Ignored;
    bool counted = false;  // this tap found its panel's box for the first time
    bool solves = false;   // and it was the second one
};

BoxJudgement judgeBoxTap(TwoPanelBoard& board, int box);

}  // namespace pebble
