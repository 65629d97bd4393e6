// The tally table seen from outside: boxes that rise 800 ms after the build, a wrong table with
// its green and red columns and its warning, then the right one with its praise, the next table at
// 500 ms, the home button during the wait, and 200 tables by a scripted child.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "tests/scenario/marking_picture_chart_helpers.h"

using namespace pebble::test;

namespace {

struct Table {
    std::vector<Json> boxes, blocks, headers, entries;
    std::vector<int> want;
    Json frame;
};

Table table(DriverClient& d) {
    Table tb;
    Json t = d.tree();
    tb.boxes = objectsNamed(t, "box");
    tb.blocks = objectsNamed(t, "block");
    tb.headers = objectsNamed(t, "header");
    for (auto& h : objectsNamed(t, "item_in_table_4")) tb.headers.push_back(h);
    for (int c = 1; c <= 4; ++c)
        for (auto& e : objectsNamed(t, "shape_temp" + std::to_string(c))) tb.entries.push_back(e);
    for (auto& h : tb.headers) tb.want.push_back(countedKind(t, h["fields"]["kind"]));
    auto f = objectsNamed(t, "tableFrame");
    if (!f.empty()) tb.frame = f.front();
    return tb;
}

void write(DriverClient& d, const Table& tb, int number, std::size_t column) {
    tapCentre(d, tb.boxes[static_cast<std::size_t>(number - 1)]);
    tapCentre(d, tb.blocks[column]);
}

}  // namespace

TEST(TallyTableScenario, AWrongTableFirstThenTheRightOneAndTheNextAtItsDelay) {
    DriverClient d({"--epoch", "1700000000"});
    ASSERT_TRUE(enterLevel(d, 5, 1, 1000));  // 1000 ms after its creation: the boxes are rising
    d.advance(500);
    Table tb = table(d);
    ASSERT_EQ(tb.boxes.size(), 4u);
    ASSERT_EQ(tb.blocks.size(), 4u);
    EXPECT_EQ(tb.want, (std::vector<int>{3, 2, 1, 1}));
    d.clearEvents();
    // A wrong 4 in the last column, the first column written twice.
    write(d, tb, 1, 0);
    write(d, tb, 3, 0);
    write(d, tb, 2, 1);
    write(d, tb, 1, 2);
    EXPECT_EQ(table(d).entries.size(), 3u);
    write(d, tb, 4, 3);
    Table judged = table(d);
    EXPECT_EQ(judged.frame["fill"], (Json{1, 0, 0}));
    for (std::size_t c = 0; c < 4; ++c) {
        EXPECT_EQ(judged.blocks[c]["alpha"], 1.0);
        EXPECT_EQ(judged.blocks[c]["fill"], (c < 3 ? Json{0, 1, 0} : Json{1, 0, 0})) << c;
    }
    std::vector<std::string> want(5, "select");
    want.push_back("tanbihAnswerCount in game5-1");
    want.push_back("narrator");
    EXPECT_EQ(heardAndLogged(d), want);
    // The verdict's hold takes no taps.
    d.clearEvents();
    write(d, tb, 3, 0);
    EXPECT_TRUE(heardAndLogged(d).empty());
    d.advance(510);
    Table cleared = table(d);
    EXPECT_TRUE(cleared.entries.empty());
    EXPECT_EQ(cleared.frame["fill"], (Json{1, 1, 1}));
    for (auto& b : cleared.blocks) EXPECT_EQ(b["alpha"], 0.0);

    for (std::size_t c = 0; c < 4; ++c) write(d, tb, tb.want[c], c);
    EXPECT_EQ(table(d).frame["fill"], (Json{0, 1, 0}));
    auto heard = heardAndLogged(d);
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[heard.size() - 2], "tashvighAnswerCount in game5-1");
    d.advance(490);
    EXPECT_EQ(table(d).headers.front()["fields"]["entry"], 1);
    d.advance(20);
    Table next = table(d);
    EXPECT_NE(next.headers.front()["fields"]["entry"], 1);
    EXPECT_TRUE(next.entries.empty());
    EXPECT_EQ(next.frame["fill"], (Json{1, 1, 1}));
    // The boxes dropped at once; until they rise a tap where they rest selects nothing.
    d.clearEvents();
    tapCentre(d, tb.boxes[0]);
    EXPECT_TRUE(heardAndLogged(d).empty());
    d.advance(1300);
    tapCentre(d, table(d).boxes[0]);
    EXPECT_EQ(heardAndLogged(d), (std::vector<std::string>{"select"}));
    EXPECT_EQ(d.quit(), 0);
}

TEST(TallyTableScenario, TheHomeButtonDuringTheWaitBuildsNothing) {
    DriverClient d({"--start-scene", "game5-1", "--simulator"});
    d.advance(1500);
    Table tb = table(d);
    for (std::size_t c = 0; c < 4; ++c) write(d, tb, tb.want[c], c);
    d.advance(200);
    ASSERT_TRUE(pressHomeButton(d));
    d.advance(2000);
    EXPECT_EQ(d.tree()["scene"], "gamemenu");
    EXPECT_TRUE(objectsNamed(d.tree(), "block").empty());
    for (auto& e : d.eventsNamed("scene.create")) EXPECT_NE(e["name"], "game5-1");
    EXPECT_EQ(d.quit(), 0);
}

TEST(TallyTableScenario, TwoHundredTablesByAScriptedChild) {
    DriverClient d({"--start-scene", "game5-1", "--simulator"});
    int wrongTables = 0;
    for (int puzzle = 0; puzzle < 200; ++puzzle) {
        d.advance(1300);
        Table tb = table(d);
        ASSERT_EQ(tb.want.size(), 4u);
        if (puzzle % 4 == 1) {
            for (std::size_t c = 0; c < 4; ++c) write(d, tb, c == 2 ? 4 : tb.want[c], c);
            ASSERT_EQ(table(d).frame["fill"], (Json{1, 0, 0}));
            ++wrongTables;
            d.advance(500);
        }
        for (std::size_t c = 0; c < 4; ++c) write(d, tb, tb.want[c], c);
        ASSERT_EQ(table(d).frame["fill"], (Json{0, 1, 0})) << "table " << puzzle;
        d.advance(500);
    }
    std::cout << "game5-1: 200 tables solved, " << wrongTables << " wrong tables first\n";
    EXPECT_EQ(d.quit(), 0);
}
