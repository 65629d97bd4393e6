// Choosing the next entry: the exact chances of every outcome, a long seeded run, the cycles.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "game/frame/level_table.h"
#include "game/frame/pick_next_puzzle.h"
#include "game/frame/puzzle_loop.h"

using namespace pebble;

namespace {

// Every outcome of one uniform draw, each once: the counts are the exact chances times the range.
std::map<int, int> outcomes(int k, int n, bool firstAsMiddle = false) {
    std::map<int, int> counts;
    // This range is empty, so if pickNextPuzzle asks for no draw the loop below does not run and
    // the result is an empty map.
    int lo = 0, hi = -1;
    // A first call just learns the range that is asked for; its result is dropped. The loop then
    // feeds in each value of that range once, which relies on one draw per call and on the same
    // range each time.
    pickNextPuzzle(k, n, [&](int l, int h) { lo = l; hi = h; return l; }, firstAsMiddle);
    for (int v = lo; v <= hi; ++v) ++counts[pickNextPuzzle(k, n, [v](int, int) { return v; }, firstAsMiddle)];
    return counts;
}

}  // namespace

TEST(PickNextPuzzle, ExactChancesForTablesOfFourAndSixAndTheMiddleRuleOfTheLastLevelOfHomeFour) {
    // From a middle entry the draw has n values, and the one that would repeat k goes to k + 1:
    // from 2 of 4, entry 3 gets two chances in four. From the first or last entry the draw has n -
    // 1 values and the others share evenly. The middle flag changes this for entry 1 but not for
    // the last.
    struct Case {
        int k, n;
        bool middle;
        std::map<int, int> want;  // out of the draw's range
    } cases[] = {
        {1, 4, false, {{2, 1}, {3, 1}, {4, 1}}},          // a third each
        {2, 4, false, {{1, 1}, {3, 2}, {4, 1}}},          // 1/4, 1/2, 1/4
        {3, 4, false, {{1, 1}, {2, 1}, {4, 2}}},
        {4, 4, false, {{1, 1}, {2, 1}, {3, 1}}},
        {1, 6, false, {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
        {3, 6, false, {{1, 1}, {2, 1}, {4, 2}, {5, 1}, {6, 1}}},
        {6, 6, false, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        {1, 6, true, {{2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},  // entry 2 with 2/6
        {6, 6, true, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outcomes(c.k, c.n, c.middle), c.want) << "k=" << c.k << " n=" << c.n << " middle=" << c.middle;
}

TEST(PickNextPuzzle, NeverTheCurrentEntryAndAlwaysInTheTable) {
    for (int n = 3; n <= 10; ++n)
        for (int k = 1; k <= n; ++k)
            for (bool middle : {false, true})
                for (auto [v, count] : outcomes(k, n, middle)) {
                    EXPECT_NE(v, k) << "k=" << k << " n=" << n;
                    EXPECT_GE(v, 1);
                    EXPECT_LE(v, n);
                }
}

TEST(PickNextPuzzle, ASeededRunOfTheTableOfFourFollowsTheChances) {
    // A long walk through game6-2's table: the pairs (k, next) against their chances, chi-square.
    const LevelInfo& level = *findLevel("game6-2");
    // The seed makes the run repeatable, but the standard leaves the algorithm of
    // uniform_int_distribution open, so draws may differ between libraries. The test therefore
    // checks frequencies and no exact sequence.
    std::mt19937 gen(1234);
    PuzzleLoop loop(level, [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); });
    std::map<int, std::map<int, int>> follows;
    int k = loop.takeEntry();
    for (int i = 0; i < 60000; ++i) {
        int next = loop.takeEntry();
        ASSERT_NE(next, k);
        ++follows[k][next];
        k = next;
    }
    const std::map<int, std::map<int, double>> chance = {{1, {{2, 1 / 3.0}, {3, 1 / 3.0}, {4, 1 / 3.0}}},
                                                         {2, {{1, 0.25}, {3, 0.5}, {4, 0.25}}},
                                                         {3, {{1, 0.25}, {2, 0.25}, {4, 0.5}}},
                                                         {4, {{1, 1 / 3.0}, {2, 1 / 3.0}, {3, 1 / 3.0}}}};
    for (auto& [from, row] : chance) {
        int total = 0;
        for (auto& [to, c] : follows[from]) total += c;
        double chi = 0;
        for (auto& [to, p] : row) {
            double expected = total * p;
            // Indexing a pair that never occurred yields 0, so it counts with its full expected
            // number. With 10000 expected and 10100 seen, d is 100 and the pair adds 1 to chi.
            double d = follows[from][to] - expected;
            chi += d * d / expected;
        }
        // Two degrees of freedom: 13.8 is the 0.1 % point.
        EXPECT_LT(chi, 13.8) << "after entry " << from;
        EXPECT_EQ(follows[from].count(from), 0u);
    }
}

TEST(PuzzleLoop, StartsAtTheLevelsStartEntryAndFollowsTheFixedCycles) {
    std::mt19937 gen(7);
    auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    struct Case {
        const char* level;
        std::vector<int> want;  // the first entries built
    } cycles[] = {{"game4-3", {1, 2, 3, 1, 2, 3, 1}}, {"game1-1", {1, 2, 3, 1, 2}}};
    for (const auto& c : cycles) {
        PuzzleLoop loop(*findLevel(c.level), draw);
        std::vector<int> got;
        // takeEntry returns the stored entry and moves the index on, so the first value is the
        // level's start and the rest follow its rule.
        for (std::size_t i = 0; i < c.want.size(); ++i) got.push_back(loop.takeEntry());
        EXPECT_EQ(got, c.want) << c.level;
    }
    for (const char* name : {"game3-2", "game3-3", "game4-2", "game6-1", "game1-3"}) {
        const LevelInfo& l = *findLevel(name);
        PuzzleLoop loop(l, draw);
        EXPECT_EQ(loop.puzzleIndex(), l.startPuzzle) << name;
        EXPECT_EQ(loop.takeEntry(), l.startPuzzle) << name;
        // After one takeEntry the index already names the next puzzle, which may not repeat the
        // one just taken.
        EXPECT_NE(loop.puzzleIndex(), l.startPuzzle) << name;
    }
    // game3-3 starts at its last entry, so its second puzzle is one of 1 to 7.
    for (int v = 1; v <= 7; ++v) {
        // The draw hands back v itself, so v must come out as the index; a range other than 1 to 7
        // fails inside the lambda.
        PuzzleLoop loop(*findLevel("game3-3"), [v](int lo, int hi) { EXPECT_EQ(lo, 1); EXPECT_EQ(hi, 7); return v; });
        loop.takeEntry();
        EXPECT_EQ(loop.puzzleIndex(), v);
    }
}

TEST(NextInCycle, WrapsAndStartsOverFromAnythingOutside) {
    EXPECT_EQ(nextInCycle(1, 3), 2);
    EXPECT_EQ(nextInCycle(3, 3), 1);
    EXPECT_EQ(nextInCycle(0, 3), 1);
    EXPECT_EQ(nextInCycle(9, 3), 1);
    // The draw offers 2 but the result is 1: for a current entry outside the table its value is
    // not used.
    EXPECT_EQ(pickNextPuzzle(7, 4, [](int, int) { return 2; }), 1);  // outside the table: start over
}
