// From a solve to the next puzzle, the judged board's verdict, and nothing after the level's end.
#include <gtest/gtest.h>

#include "game/frame/level_table.h"
#include "game/frame/puzzle_loop.h"

using namespace pebble;

namespace {
// Drives PuzzleLoop on a Loop whose clock moves only through advanceTo, so a delay of 500 can be
// checked at 499 and again at 500. The state changes as soon as solved or wrongVerdict is called,
// while the callback waits for the clock. firstOf returns the low bound of whatever range is
// asked, so picks are repeatable.
int firstOf(int lo, int) { return lo; }
}  // namespace

TEST(PuzzleContract, ASolvedPuzzleClosesItsAnswersUntilTheNextIsBuilt) {
    Loop loop;
    Scope scope(loop);
    PuzzleLoop p(*findLevel("game1-7"), firstOf);
    p.entering();
    EXPECT_TRUE(p.answersOpen());
    int builds = 0;
    p.solved(scope, 500, [&] {
        ++builds;
        p.building();
        p.takeEntry();
        p.entering();
    });
    EXPECT_EQ(p.state(), PuzzleState::Solved);
    EXPECT_FALSE(p.answersOpen());
    loop.advanceTo(499);
    EXPECT_EQ(builds, 0);
    loop.advanceTo(500);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(p.answersOpen());
}

TEST(PuzzleContract, AWrongVerdictClosesTheBoardForItsTimeThenClearsIt) {
    Loop loop;
    Scope scope(loop);
    PuzzleLoop p(*findLevel("game5-1"), firstOf);
    p.playing();
    bool cleared = false;
    p.wrongVerdict(scope, 1000, [&] { cleared = true; });
    EXPECT_EQ(p.state(), PuzzleState::Verdict);
    EXPECT_FALSE(p.answersOpen());
    loop.advanceTo(999);
    EXPECT_FALSE(cleared);
    loop.advanceTo(1000);
    EXPECT_TRUE(cleared);
    // wrongVerdict itself brings the loop back to Playing; the callback here only sets a flag.
    EXPECT_EQ(p.state(), PuzzleState::Playing);
}

TEST(PuzzleContract, NothingIsBuiltOrClearedAfterTheLevelEnds) {
    Loop loop;
    Scope scope(loop);
    PuzzleLoop p(*findLevel("game2-4"), firstOf);
    p.playing();
    int calls = 0;
    p.solved(scope, 500, [&] { ++calls; });
    // The callback due at 500 is still pending here, so moving the clock to 600 shows that ending
    // drops it.
    p.end();
    loop.advanceTo(600);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(p.solved(scope, 10, [&] { ++calls; }));
    EXPECT_FALSE(p.wrongVerdict(scope, 10, [&] { ++calls; }));
    p.playing();
    EXPECT_EQ(p.state(), PuzzleState::Ended);
    // Had the two refused calls been scheduled at 600, they would have come due at 610.
    loop.advanceTo(1000);
    EXPECT_EQ(calls, 0);
}
