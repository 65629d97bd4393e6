// Each match count, count left, make five and bar sum level played for 200 puzzles through the
// driver by a child who taps stray and wrong things before the right ones: every puzzle is solved
// and replaced by another entry, never the same twice in a row, and the game reports no error.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>

#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {

int entryOf(DriverClient& d, const char* carrier) {
    auto v = named(d, carrier);
    return v.empty() ? 0 : v.front()["fields"]["entry"].get<int>();
}

int shownModels(DriverClient& d) {
    int n = 0;
    for (auto& m : named(d, "model")) n += m["fields"]["shown"].get<bool>() ? 1 : 0;
    return n;
}

struct Soak {
    std::string level;
    const char* carrier;  // the object that carries the entry number
    double settle;        // wait after a build before the child plays
    double nextBuild;     // the wait after a solve, and a little more
    std::function<void(DriverClient&)> play;
};

void playMatchCount(DriverClient& d) {
    auto faded = sortedBy(named(d, "faded"), "no");
    int n = shownModels(d);
    tapCentre(d, faded[0]);
    tapCentre(d, faded[0]);  // already lit: nothing
    for (auto& m : named(d, "model")) tapCentre(d, m);  // the model takes no taps
    for (int k = 1; k < n; ++k) tapCentre(d, faded[static_cast<std::size_t>(k)]);
}

void playCountLeft(DriverClient& d) {
    auto faded = sortedBy(named(d, "faded"), "no");
    auto boxes = sortedBy(named(d, "box"), "num");
    auto box = [&](int num) { return boxes[static_cast<std::size_t>(num - 1)]; };
    int n = shownModels(d);
    tapCentre(d, box(5));    // box 5 is never right
    tapCentre(d, faded[4]);  // lit and unlit again
    tapCentre(d, faded[4]);
    for (int k = 0; k < n; ++k) tapCentre(d, faded[static_cast<std::size_t>(k)]);
    tapCentre(d, box(6 - n));  // one too many
    tapCentre(d, faded[4]);
    tapCentre(d, box(5 - n));  // the right number, but one too many lit
    tapCentre(d, faded[4]);
    tapCentre(d, box(5 - n));
}

void playMakeFive(DriverClient& d) {
    auto faded = sortedBy(named(d, "faded"), "no");
    auto squares = sortedBy(named(d, "square"), "no");
    int n = named(d, "hand")[0]["fields"]["count"].get<int>();
    tapCentre(d, named(d, "hand")[0]);
    tapCentre(d, squares[0]);
    tapCentre(d, squares[0]);
    for (int k = 0; k < 5 - n; ++k) tapCentre(d, squares[static_cast<std::size_t>(k)]);
    for (int k = 0; k < n; ++k) tapCentre(d, faded[static_cast<std::size_t>(k)]);
}

void playBarSum(DriverClient& d) {
    auto squares = sortedBy(named(d, "square"), "no");
    int sum = named(d, "groupA")[0]["fields"]["count"].get<int>() + named(d, "groupB")[0]["fields"]["count"].get<int>();
    tapCentre(d, squares[4]);
    tapCentre(d, squares[4]);
    for (int k = 0; k < sum; ++k) tapCentre(d, squares[static_cast<std::size_t>(k)]);
}

}  // namespace

TEST(MarkingMatchCountSoak, TwoHundredPuzzlesALevel) {
    const std::vector<Soak> soaks = {
        {"game1-3", "model", 1100, 1100, playMatchCount},
        {"game2-1", "model", 100, 600, playMatchCount},
        {"game6-1", "model", 100, 600, playCountLeft},
        {"game6-3", "hand", 100, 600, playMakeFive},
        {"game6-5", "groupA", 1400, 600, playBarSum},
    };
    for (const auto& s : soaks) {
        SCOPED_TRACE(s.level);
        TempDir dir;
        DriverClient d({"--start-scene", s.level, "--data-dir", dir.path});
        d.advance(s.settle);
        int previous = entryOf(d, s.carrier);
        EXPECT_EQ(previous, s.level == "game6-1" ? 7 : 1);
        std::map<int, int> seen;
        for (int puzzle = 0; puzzle < 200; ++puzzle) {
            s.play(d);
            d.advance(s.nextBuild + s.settle);
            int now = entryOf(d, s.carrier);
            ASSERT_NE(now, 0);
            ASSERT_NE(now, previous) << "puzzle " << puzzle << " not solved or the same entry again";
            ++seen[now];
            previous = now;
            d.clearEvents();
        }
        EXPECT_GE(seen.size(), 6u);
        std::cout << s.level << ": 200 puzzles, entries seen";
        for (auto& [e, c] : seen) std::cout << " " << e << "x" << c;
        std::cout << "\n";
        EXPECT_TRUE(errorPrints(d).empty());
        EXPECT_EQ(d.tree()["scene"], s.level);
        d.quit();
    }
}
