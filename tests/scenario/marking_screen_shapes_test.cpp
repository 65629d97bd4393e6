// The bar sum on a 21:9 screen, seen from outside: its frames and bar are moved and scaled into
// the room, yet the bar still waits wholly below the screen's edge until it rises, rests whole on
// the screen, and the squares tapped where the child sees them solve the puzzle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {
double edge(const Json& o, int i) { return o["bounds"][i].get<double>(); }
}  // namespace

TEST(ScreenShapesScenario, TheBarSumOnAWideScreenRisesFromBelowAndRestsWhole) {
    DriverClient d({"--start-scene", "game6-5", "--simulator", "--screen", "1280x540"});
    const double h = 203;  // the content area of 1280 x 540: 480 by ceil(480 / r)
    d.advance(100);
    auto squares = named(d, "square");
    ASSERT_EQ(squares.size(), 5u);
    for (auto& s : squares) EXPECT_GE(edge(s, 1), h) << "the bar waits below the screen";
    d.advance(1300);
    squares = named(d, "square");
    for (auto& s : squares) {
        EXPECT_GE(edge(s, 1), 0);
        EXPECT_LE(edge(s, 3), h + 1) << "the bar rests whole on the screen";
    }
    for (auto& f : named(d, "pictureFrame")) EXPECT_GE(edge(f, 1), -1) << "the frames are whole";
    // Entry 1 is 1 + 3: four squares tapped at their middles solve it, and everything fades.
    for (std::size_t i = 0; i < 4; ++i)
        d.tap((edge(squares[i], 0) + edge(squares[i], 2)) / 2, (edge(squares[i], 1) + edge(squares[i], 3)) / 2);
    d.advance(350);
    for (auto& s : named(d, "square")) EXPECT_EQ(s["alpha"].get<double>(), 0);
    EXPECT_EQ(d.quit(), 0);
}
