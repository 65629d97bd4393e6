// The two chart levels in process: a child who counts the picture and lights cells solves every
// puzzle, stray taps included; game4-2's digits follow its rows; a solved chart takes no taps;
// leaving during the wait builds nothing; and a removed level leaves nothing behind.
#include <random>
#include <set>

#include "tests/unit/marking/picture_chart_fixture.h"

using namespace pebble;
using namespace pebble::test;

namespace {

class PictureChartLevel : public ChartLevelTest {
protected:
    // cells[row][col], rows and cols from 0.
    std::vector<std::vector<DisplayObject*>> cells(const std::string& level) {
        std::vector<std::vector<DisplayObject*>> out;
        for (auto* c : named(level, "chartCell")) {
            std::size_t r = c->field("row").get<std::size_t>() - 1, k = c->field("col").get<std::size_t>() - 1;
            if (out.size() <= r) out.resize(r + 1);
            if (out[r].size() <= k) out[r].resize(k + 1);
            out[r][k] = c;
        }
        return out;
    }
    // What a child counts for each row: the shown things of the picture of the row icon's kind.
    std::vector<int> counted(const std::string& level) {
        std::vector<int> out;
        for (auto* icon : named(level, "rowIcon")) {
            int n = 0;
            for (auto* o : named(level, "chartObject"))
                if (o->field("kind") == icon->field("kind") && o->alpha > 0) ++n;
            out.push_back(n);
        }
        return out;
    }
    int entry(const std::string& level) {
        auto p = named(level, "chartPicture");
        return p.empty() ? 0 : p.front()->field("entry").get<int>();
    }
    // The digit at each row's end: 0 where none shows.
    std::vector<int> digits(const std::string& level, std::size_t rows) {
        std::vector<int> out(rows, 0);
        for (auto* d : named(level, "rowDigit")) out[d->field("row").get<std::size_t>() - 1] = d->field("count");
        return out;
    }
    std::vector<int> litCounts(const std::string& level) {
        std::vector<int> out;
        for (auto& row : cells(level)) {
            int n = 0;
            for (auto* c : row) n += c->field("status") == "on";
            out.push_back(n);
        }
        return out;
    }
};

}  // namespace

TEST_F(PictureChartLevel, TwoHundredPuzzlesCountedFromThePictureThenNothingIsLeft) {
    std::mt19937 child(11);
    rt_.scenes.gotoScene("gamemenu");
    rt_.loop.advanceBy(100);
    for (const char* level : {"game1-2", "game4-2"}) {
        SCOPED_TRACE(level);
        std::size_t timers = liveScopeTimers(), tweens = liveScopeTweens(), objects = liveDisplayObjects();
        heard.clear();
        rt_.scenes.gotoScene(level);
        const std::size_t rows = std::string(level) == "game1-2" ? 3 : 4;
        EXPECT_EQ(entry(level), rows == 3 ? 1 : 6);  // each level's first entry
        int last = 0;
        std::set<int> seen;
        for (int puzzle = 0; puzzle < 200; ++puzzle) {
            int e = entry(level);
            ASSERT_NE(e, last) << "the same entry twice in a row";
            last = e;
            seen.insert(e);
            auto cs = cells(level);
            ASSERT_EQ(cs.size(), rows);
            std::vector<int> want = counted(level);
            ASSERT_EQ(want.size(), rows);
            int praised = count("praise");
            // Stray taps, some of them before the picture has popped in.
            std::uniform_int_distribution<int> anyRow(0, static_cast<int>(rows) - 1), anyCol(0, 3), howMany(0, 5);
            for (int k = howMany(child); k > 0 && count("praise") == praised; --k) {
                tap(cs[static_cast<std::size_t>(anyRow(child))][static_cast<std::size_t>(anyCol(child))]);
                if (rows == 4) {
                    EXPECT_EQ(digits(level, rows), litCounts(level));
                }
            }
            rt_.loop.advanceBy(1000);
            // Then row by row to the count, lighting or unlighting.
            for (std::size_t r = 0; r < rows && count("praise") == praised; ++r) {
                for (std::size_t c = 0; c < 4 && count("praise") == praised; ++c) {
                    int lit = litCounts(level)[r];
                    bool on = cs[r][c]->field("status") == "on";
                    if ((lit < want[r] && !on) || (lit > want[r] && on)) tap(cs[r][c]);
                }
            }
            ASSERT_EQ(count("praise"), praised + 1) << "entry " << e;
            EXPECT_EQ(litCounts(level), want);
            // Solved: the cells take no taps until the next build.
            std::size_t selects = static_cast<std::size_t>(count("sfx_select"));
            tap(cs[0][0]);
            EXPECT_EQ(static_cast<std::size_t>(count("sfx_select")), selects);
            EXPECT_EQ(count("praise"), praised + 1);
            rt_.loop.advanceBy(499);
            EXPECT_EQ(entry(level), e);
            rt_.loop.advanceBy(1);
            for (auto& row : cells(level))
                for (auto* c : row) EXPECT_EQ(c->field("status"), "off");
            EXPECT_TRUE(named(level, "rowDigit").empty());
        }
        EXPECT_EQ(seen.size(), rows == 3 ? 7u : 6u);
        rt_.scenes.gotoScene("gamemenu");
        rt_.scenes.removeScene(level);
        rt_.loop.advanceBy(2000);
        EXPECT_EQ(liveScopeTimers(), timers);
        EXPECT_EQ(liveScopeTweens(), tweens);
        EXPECT_EQ(liveDisplayObjects(), objects);
    }
}

TEST_F(PictureChartLevel, DigitsFollowTheRowsAndARowOfTargetZeroMustEndEmpty) {
    rt_.scenes.gotoScene("game4-2");  // entry 6: targets 2, 3, 0, 2
    ASSERT_EQ(entry("game4-2"), 6);
    auto cs = cells("game4-2");
    tap(cs[2][1]);  // the bell row, target 0
    EXPECT_EQ(digits("game4-2", 4), (std::vector<int>{0, 0, 1, 0}));
    tap(cs[0][0]);
    tap(cs[0][3]);
    for (std::size_t c = 0; c < 3; ++c) tap(cs[1][c]);
    tap(cs[3][1]);
    tap(cs[3][1]);  // the same cell twice: count and digit as they were
    EXPECT_EQ(digits("game4-2", 4), (std::vector<int>{2, 3, 1, 0}));
    tap(cs[3][1]);
    tap(cs[3][2]);
    EXPECT_EQ(count("praise"), 0) << "a lit cell in the row of target 0 keeps it unsolved";
    tap(cs[2][1]);
    EXPECT_EQ(count("praise"), 1);
    EXPECT_EQ(digits("game4-2", 4), (std::vector<int>{2, 3, 0, 2}));
    EXPECT_EQ(count("sfx_select"), 11);  // every toggle, the solving one too; the solve adds no effect
}

TEST_F(PictureChartLevel, ARowOfFourNeedsAllItsCellsAndOverfillingSolvesOnTheWayBack) {
    rt_.scenes.gotoScene("game1-2");  // entry 1: 3, 2, 1
    auto cs = cells("game1-2");
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 4; ++c) tap(cs[r][c]);
    tap(cs[0][0]);
    tap(cs[1][0]);
    tap(cs[1][1]);
    tap(cs[2][0]);
    tap(cs[2][1]);
    EXPECT_EQ(count("praise"), 0);
    tap(cs[2][2]);  // unlighting brings the last row to its target
    EXPECT_EQ(count("praise"), 1);
}

TEST_F(PictureChartLevel, LeavingDuringTheWaitBuildsNothing) {
    rt_.scenes.gotoScene("gamemenu");
    rt_.loop.advanceBy(100);
    std::size_t timers = liveScopeTimers(), objects = liveDisplayObjects();
    rt_.scenes.gotoScene("game1-2");
    auto cs = cells("game1-2");
    for (auto [r, n] : {std::pair{0, 3}, {1, 2}, {2, 1}})
        for (int c = 0; c < n; ++c) tap(cs[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    ASSERT_EQ(count("praise"), 1);
    rt_.loop.advanceBy(200);
    static_cast<LevelScene*>(rt_.scenes.find("game1-2"))->goHome();
    rt_.loop.advanceBy(1000);
    EXPECT_EQ(rt_.scenes.find("game1-2"), nullptr);
    EXPECT_EQ(liveScopeTimers(), timers);
    EXPECT_EQ(liveDisplayObjects(), objects);
}
