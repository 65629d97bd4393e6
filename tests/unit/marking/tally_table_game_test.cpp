// The tally table in process: every entry against its picture, a wrong table's green and red
// columns and its emptying, taps that do nothing (no box taken up, boxes not risen yet, during a
// verdict), and 200 puzzles by a child who counts the picture and sometimes writes wrong first.
#include <fstream>
#include <random>
#include <set>

#include "game/frame/level_table.h"
#include "game/frame/tints.h"
#include "game/marking/tally_table_table.h"
#include "tests/unit/marking/picture_chart_fixture.h"

using namespace pebble;
using namespace pebble::test;

namespace {

std::set<std::string> resources() {
    std::set<std::string> out;
    std::ifstream in(std::string(PEBBLE_SOURCE_DIR) + "/assets/inventory.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.insert(line);
    return out;
}

bool tinted(const DisplayObject* o, const Color& c) {
    return std::abs(o->fill.r - c.r) < 1e-6 && std::abs(o->fill.g - c.g) < 1e-6 && std::abs(o->fill.b - c.b) < 1e-6;
}

class TallyLevel : public ChartLevelTest {
protected:
    const std::string level = "game5-1";
    std::vector<DisplayObject*> boxes() { return named(level, "box"); }
    std::vector<DisplayObject*> blocks() { return named(level, "block"); }
    std::vector<DisplayObject*> entries() {
        std::vector<DisplayObject*> out;
        for (int c = 1; c <= 4; ++c)
            for (auto* e : named(level, "shape_temp" + std::to_string(c))) out.push_back(e);
        return out;
    }
    DisplayObject* frame() { return named(level, "tableFrame").front(); }
    // Column c's header, the fourth one included.
    DisplayObject* header(int c) {
        for (const char* n : {"header", "item_in_table_4"})
            for (auto* h : named(level, n))
                if (h->field("column") == c) return h;
        return nullptr;
    }
    int counted(int column) {
        int n = 0;
        for (auto* o : named(level, "chartObject"))
            if (o->field("kind") == header(column)->field("kind") && o->alpha > 0) ++n;
        return n;
    }
    void write(int number, int column) {
        tap(boxes()[static_cast<std::size_t>(number - 1)]);
        tap(header(column));  // the header picture answers for its column
    }
};

}  // namespace

TEST(TallyTableTable, EveryEntryAgreesWithItsPicture) {
    const auto files = resources();
    const LevelInfo* info = findLevel("game5-1");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->kind, "tallyTableGame");
    ASSERT_EQ(tallyTable().size(), 6u);
    EXPECT_EQ(info->tableSize, 6);
    for (std::size_t e = 0; e < tallyTable().size(); ++e) {
        SCOPED_TRACE("entry " + std::to_string(e + 1));
        const auto& entry = tallyTable()[e];
        int shown = 0;
        std::set<std::string> kinds;
        for (const auto& o : entry.objects) {
            EXPECT_TRUE(files.count(chartItemPicture(o.name))) << o.name;
            EXPECT_EQ(o.hidden, 0);
            shown += o.shown;
        }
        EXPECT_EQ(shown, 7);
        for (std::size_t c = 0; c < tallyColumns; ++c) {
            EXPECT_TRUE(kinds.insert(entry.headers[c]).second) << entry.headers[c] << " heads two columns";
            EXPECT_EQ(entry.counts[c], shownCount(entry.objects, entry.headers[c])) << entry.headers[c];
            EXPECT_GE(entry.counts[c], 1);
            EXPECT_LE(entry.counts[c], 3);  // so a 4 is never right
        }
        EXPECT_EQ(entry.lastHeaderFactor, e >= 4 ? 0.9 : 1.0);
    }
}

TEST_F(TallyLevel, AWrongTableShowsItsRightColumnsThenEmptiesAll) {
    rt_.scenes.gotoScene(level);  // entry 1: 3, 2, 1, 1
    // The boxes are below the screen until they rise 800 ms after the build.
    EXPECT_GT(boxes()[0]->contentBounds()->yMin, rt_.stage.contentHeight());
    tap(header(1));
    EXPECT_TRUE(heard.empty()) << "a column with no box taken up does nothing";
    rt_.loop.advanceBy(1300);
    write(3, 1);
    write(2, 2);
    write(2, 3);  // wrong
    ASSERT_EQ(entries().size(), 3u);
    write(1, 3);  // rewritten: judged only when the last empty column is written
    EXPECT_EQ(count("warning") + count("praise"), 0);
    tap(boxes()[3]);
    EXPECT_TRUE(tinted(boxes()[3], Color{1, 1, 1}));
    EXPECT_TRUE(tinted(boxes()[0], numberBoxBlue));
    tap(named(level, "num1").front());  // the digit answers for its box: box 1 replaces box 4
    EXPECT_TRUE(tinted(boxes()[0], Color{1, 1, 1}));
    tap(header(4));
    ASSERT_EQ(count("warning"), 0);
    ASSERT_EQ(count("praise"), 1) << "3, 2, 1, 1 is right";
    rt_.loop.advanceBy(500);  // the next puzzle
    rt_.loop.advanceBy(1300);

    // A table with three right columns.
    std::vector<int> want;
    for (int c = 1; c <= 4; ++c) want.push_back(counted(c));
    for (int c = 1; c <= 3; ++c) write(want[static_cast<std::size_t>(c - 1)], c);
    write(4, 4);
    EXPECT_EQ(count("warning"), 1);
    EXPECT_TRUE(tinted(frame(), wrongTint));
    auto bs = blocks();
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(bs[static_cast<std::size_t>(c)]->alpha, 1.0);
        EXPECT_TRUE(tinted(bs[static_cast<std::size_t>(c)], c < 3 ? rightTint : wrongTint)) << "column " << c + 1;
    }
    // During the verdict neither boxes nor columns take taps.
    std::size_t before = heard.size();
    write(1, 1);
    EXPECT_EQ(heard.size(), before);
    rt_.loop.advanceBy(500);
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(tinted(frame(), Color{1, 1, 1}));
    for (auto* b : blocks()) {
        EXPECT_EQ(b->alpha, 0.0);
        EXPECT_TRUE(tinted(b, wrongTint));
    }
    // Nothing is taken up after the clearing: a column tap writes nothing.
    tap(header(2));
    EXPECT_TRUE(entries().empty());
}

TEST_F(TallyLevel, TwoHundredPuzzlesThenNothingIsLeft) {
    std::mt19937 child(5);
    rt_.scenes.gotoScene("gamemenu");
    rt_.loop.advanceBy(100);
    std::size_t timers = liveScopeTimers(), tweens = liveScopeTweens(), objects = liveDisplayObjects();
    rt_.scenes.gotoScene(level);
    std::uniform_int_distribution<int> coin(0, 2), anyNumber(1, 4), anyColumn(1, 4);
    for (int puzzle = 0; puzzle < 200; ++puzzle) {
        rt_.loop.advanceBy(1300);  // risen
        int praised = count("praise"), warned = count("warning");
        std::vector<int> want;
        for (int c = 1; c <= 4; ++c) want.push_back(counted(c));
        if (coin(child) == 0) {
            // A table with at least one wrong column, then the verdict's hold.
            int bad = anyColumn(child);
            for (int c = 1; c <= 4; ++c) {
                int n = want[static_cast<std::size_t>(c - 1)];
                write(c == bad ? (n == 4 ? 1 : 4) : anyNumber(child), c);
            }
            ASSERT_EQ(count("warning"), warned + 1);
            rt_.loop.advanceBy(500);
            ASSERT_TRUE(entries().empty());
        }
        for (int c = 1; c <= 4; ++c) write(want[static_cast<std::size_t>(c - 1)], c);
        ASSERT_EQ(count("praise"), praised + 1) << "puzzle " << puzzle;
        rt_.loop.advanceBy(500);
    }
    rt_.scenes.gotoScene("gamemenu");
    rt_.scenes.removeScene(level);
    rt_.loop.advanceBy(2000);
    EXPECT_EQ(liveScopeTimers(), timers);
    EXPECT_EQ(liveScopeTweens(), tweens);
    EXPECT_EQ(liveDisplayObjects(), objects);
}
