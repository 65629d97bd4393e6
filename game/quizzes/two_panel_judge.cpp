#include "game/quizzes/two_panel_judge.h"

namespace pebble {

void TwoPanelBoard::reset(const std::array<int, 6>& boxes, const std::array<int, 2>& answers) {
    num = boxes;
    on.fill(true);
    panelAnswer = answers;
    countedBoxes = 0;
}

BoxJudgement judgeBoxTap(TwoPanelBoard& board, int box) {
    BoxJudgement j;
    if (box < 0 || box >= 6 || board.solved()) return j;
    if (board.num[box] != board.panelAnswer[panelOfBox(box)]) {
        j.verdict = BoxVerdict::Wrong;
        return j;
    }
    j.verdict = BoxVerdict::Right;
    // A right box found again gives its feedback again but is not counted twice.
    if (board.on[box]) {
        board.on[box] = false;
        ++board.countedBoxes;
        j.counted = true;
        j.solves = board.solved();
    }
    return j;
}

}  // namespace pebble
