// The picture-chart levels seen from outside: a chart lit with stray taps first, its sounds and
// tag in order, taps after the solve ignored, the next chart at 500 ms, game4-2's digits, the
// home button during the wait, and each level played for 200 charts by a scripted child.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/scenario/marking_picture_chart_helpers.h"

using namespace pebble::test;

namespace {

struct Chart {
    std::vector<std::vector<Json>> cells;  // [row][col]
    std::vector<int> want;                 // counted from the picture, row by row
    std::vector<int> digits;               // 0 where a row shows none
    double pictureAlpha = 0;
    int entry = 0;
};

Chart chart(DriverClient& d) {
    Chart c;
    Json t = d.tree();
    for (auto& o : objectsNamed(t, "chartCell")) {
        std::size_t r = o["fields"]["row"].get<std::size_t>() - 1, k = o["fields"]["col"].get<std::size_t>() - 1;
        if (c.cells.size() <= r) c.cells.resize(r + 1);
        if (c.cells[r].size() <= k) c.cells[r].resize(k + 1);
        c.cells[r][k] = o;
    }
    for (auto& icon : objectsNamed(t, "rowIcon")) {
        c.want.push_back(countedKind(t, icon["fields"]["kind"]));
        c.entry = icon["fields"]["entry"];
    }
    c.digits.assign(c.cells.size(), 0);
    for (auto& dg : objectsNamed(t, "rowDigit")) c.digits[dg["fields"]["row"].get<std::size_t>() - 1] = dg["fields"]["count"];
    auto objs = objectsNamed(t, "chartObject");
    if (!objs.empty()) c.pictureAlpha = objs.front()["alpha"];
    return c;
}

int lit(const Chart& c, std::size_t r) {
    int n = 0;
    for (auto& cell : c.cells[r]) n += cell["fields"]["status"] == "on";
    return n;
}

// Lights and unlights row by row until every row holds its count; returns the taps made.
int solve(DriverClient& d, Chart c) {
    int taps = 0;
    for (std::size_t r = 0; r < c.cells.size(); ++r) {
        int n = lit(c, r);
        for (std::size_t k = 0; k < 4 && n != c.want[r]; ++k) {
            bool on = c.cells[r][k]["fields"]["status"] == "on";
            if ((n < c.want[r] && !on) || (n > c.want[r] && on)) {
                tapCentre(d, c.cells[r][k]);
                n += on ? -1 : 1;
                ++taps;
            }
        }
    }
    return taps;
}

}  // namespace

TEST(PictureChartScenario, AChartLitWithStrayTapsFirstThenTheNextAtItsDelay) {
    DriverClient d({"--epoch", "1700000000"});
    ASSERT_TRUE(enterLevel(d, 1, 2, 1000));
    Chart c = chart(d);
    ASSERT_EQ(c.cells.size(), 3u);
    EXPECT_EQ(c.want, (std::vector<int>{3, 2, 1}));  // entry 1 opens the level
    d.clearEvents();
    // Cells answer while the picture is still popping in; a stray cell lit and taken back.
    tapCentre(d, c.cells[2][3]);
    tapCentre(d, c.cells[2][3]);
    tapCentre(d, c.cells[1][0]);
    Chart now = chart(d);
    EXPECT_EQ(now.cells[1][0]["fields"]["status"], "on");
    EXPECT_EQ(now.cells[1][0]["fill"], (Json{1, 1, 0}));
    EXPECT_EQ(now.cells[2][3]["fill"], (Json{1, 1, 1}));
    int taps = 3 + solve(d, now);
    std::vector<std::string> want(static_cast<std::size_t>(taps), "select");
    want.push_back("tashvighAnswerCount in game1-2");
    want.push_back("narrator");
    EXPECT_EQ(heardAndLogged(d), want);

    // Solved: taps do nothing until the next chart, 500 ms later.
    d.clearEvents();
    tapCentre(d, c.cells[0][3]);
    EXPECT_TRUE(heardAndLogged(d).empty());
    d.advance(490);
    Chart held = chart(d);
    EXPECT_EQ(held.entry, c.entry);
    EXPECT_EQ(held.cells[0][3]["fields"]["status"], "off");
    d.advance(20);
    Chart next = chart(d);
    EXPECT_NE(next.entry, c.entry);
    for (auto& row : next.cells)
        for (auto& cell : row) EXPECT_EQ(cell["fields"]["status"], "off");
    EXPECT_EQ(next.pictureAlpha, 0.0);  // the new picture pops in 500 ms after its build
    d.advance(500);
    EXPECT_EQ(chart(d).pictureAlpha, 1.0);
    EXPECT_EQ(d.quit(), 0);
}

TEST(PictureChartScenario, Game42DigitsAndTheHomeButtonDuringTheWait) {
    DriverClient d({"--epoch", "1700000000"});
    ASSERT_TRUE(enterLevel(d, 4, 2, 1000));
    Chart c = chart(d);
    ASSERT_EQ(c.cells.size(), 4u);
    EXPECT_EQ(c.want, (std::vector<int>{2, 3, 0, 2}));  // entry 6 opens the level
    tapCentre(d, c.cells[2][0]);
    tapCentre(d, c.cells[0][1]);
    tapCentre(d, c.cells[0][2]);
    EXPECT_EQ(chart(d).digits, (std::vector<int>{2, 0, 1, 0}));
    tapCentre(d, c.cells[2][0]);
    EXPECT_EQ(chart(d).digits, (std::vector<int>{2, 0, 0, 0}));
    solve(d, chart(d));
    ASSERT_EQ(chart(d).digits, (std::vector<int>{2, 3, 0, 2}));
    d.advance(200);
    ASSERT_TRUE(pressHomeButton(d));
    d.advance(2000);
    EXPECT_EQ(d.tree()["scene"], "gamemenu");
    EXPECT_TRUE(objectsNamed(d.tree(), "chartCell").empty());
    for (auto& e : d.eventsNamed("scene.create")) EXPECT_NE(e["name"], "game4-2");
    auto destroyed = d.eventsNamed("scene.destroy");
    ASSERT_FALSE(destroyed.empty());
    EXPECT_EQ(destroyed.back()["name"], "game4-2");
    EXPECT_EQ(d.quit(), 0);
}

TEST(PictureChartScenario, TwoHundredChartsALevelByAScriptedChild) {
    for (const char* level : {"game1-2", "game4-2"}) {
        SCOPED_TRACE(level);
        DriverClient d({"--start-scene", level, "--simulator"});
        std::map<std::size_t, int> lengths;
        int last = 0;
        std::map<int, int> entries;
        int stray = 0;
        for (int puzzle = 0; puzzle < 200; ++puzzle) {
            d.advance(1000);  // the picture has popped in: the child can count it
            Chart c = chart(d);
            ASSERT_NE(c.entry, last) << "the same entry twice in a row";
            last = c.entry;
            ++entries[c.entry];
            // A stray tap now and then, on a row that can take it back.
            if (puzzle % 3 == 0) {
                tapCentre(d, c.cells[static_cast<std::size_t>(puzzle) % c.cells.size()][3]);
                ++stray;
                c = chart(d);
            }
            int taps = solve(d, c);
            ++lengths[static_cast<std::size_t>(taps)];
            Chart done = chart(d);
            for (std::size_t r = 0; r < done.cells.size(); ++r) EXPECT_EQ(lit(done, r), done.want[r]);
            d.advance(520);
        }
        std::string figures = "entries";
        for (auto [e, n] : entries) figures += " " + std::to_string(e) + "x" + std::to_string(n);
        figures += "; ";
        for (auto [taps, n] : lengths) figures += std::to_string(taps) + " taps: " + std::to_string(n) + "; ";
        std::cout << level << ": 200 charts solved, " << stray << " stray taps; " << figures << "\n";
        EXPECT_EQ(d.quit(), 0);
    }
}
