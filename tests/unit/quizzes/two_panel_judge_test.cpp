// The box judge of the two-panel levels: each panel's own answer, each right box counted once,
// nothing judged once both are found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/quizzes/two_panel_judge.h"

using namespace pebble;

namespace {

// A tap's outcome as one letter: w(rong), r(ight and counted), a(gain: right, not counted),
// s(olves), i(gnored).
char outcome(const BoxJudgement& j) {
    switch (j.verdict) {
        case BoxVerdict::Ignored: return 'i';
        case BoxVerdict::Wrong: return 'w';
        case BoxVerdict::Right: return j.solves ? 's' : (j.counted ? 'r' : 'a');
    }
    return '?';
}

std::string play(TwoPanelBoard& board, const std::vector<int>& taps) {
    std::string out;
    for (int t : taps) out += outcome(judgeBoxTap(board, t));
    return out;
}

}  // namespace

TEST(TwoPanelJudge, TapSequences) {
    struct Case {
        std::string what;
        std::array<int, 6> boxes;
        std::array<int, 2> answers;
        std::vector<int> taps;  // boxes 0 to 5
        std::string want;
    } cases[] = {
        {"panel 1 then panel 2", {2, 3, 5, 1, 4, 2}, {3, 1}, {1, 3}, "rs"},
        {"panel 2 first", {2, 3, 5, 1, 4, 2}, {3, 1}, {3, 1}, "rs"},
        {"wrong taps cost nothing", {2, 3, 5, 1, 4, 2}, {3, 1}, {0, 0, 2, 5, 1, 4, 3}, "wwwwrws"},
        // Box 6 carries 2, panel 1's answer, and is wrong in panel 2.
        {"the other panel's answer is wrong", {2, 3, 5, 1, 4, 2}, {2, 1}, {5, 0, 3}, "wrs"},
        {"a right box tapped twice counts once", {2, 3, 5, 1, 4, 2}, {3, 1}, {1, 1, 1, 3}, "raas"},
        {"a wrong tap in a found panel", {2, 3, 5, 1, 4, 2}, {3, 1}, {1, 0, 3}, "rws"},
        {"equal answers: one box never solves", {2, 3, 1, 4, 2, 5}, {2, 2}, {0, 0, 0}, "raa"},
        {"equal answers: each panel counts once", {2, 3, 1, 4, 2, 5}, {2, 2}, {4, 4, 0}, "ras"},
        {"solved: nothing more is judged", {2, 3, 5, 1, 4, 2}, {3, 1}, {1, 3, 1, 3, 0, 5}, "rsiiii"},
        {"no such box", {2, 3, 5, 1, 4, 2}, {3, 1}, {-1, 6, 1}, "iir"},
    };
    for (const auto& c : cases) {
        TwoPanelBoard board;
        board.reset(c.boxes, c.answers);
        EXPECT_EQ(play(board, c.taps), c.want) << c.what;
    }
}

TEST(TwoPanelJudge, ANewPuzzleOpensEveryBoxAgain) {
    TwoPanelBoard board;
    board.reset({2, 3, 5, 1, 4, 2}, {3, 1});
    play(board, {1, 3});
    ASSERT_TRUE(board.solved());
    board.reset({4, 1, 2, 3, 5, 4}, {4, 5});
    EXPECT_EQ(board.countedBoxes, 0);
    EXPECT_EQ(board.on, (std::array<bool, 6>{true, true, true, true, true, true}));
    EXPECT_EQ(play(board, {1, 4, 0}), "wrs");
}
