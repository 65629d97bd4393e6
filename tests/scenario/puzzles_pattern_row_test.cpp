// game2-2 seen from outside, entered through the menus so that sounds and tags run: taps while
// the row rises do nothing, a wrong row's red frame and green fields, a right row's hold, the next
// row built at 500 ms, and the home button during the hold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {

// Main menu, game menu, home 2, then game2-1's next arrow. Returns whether game2-2 was created.
bool enterPatternRow(DriverClient& d) {
    if (!openGameMenu(d) || !tapHouse(d, 2)) return false;
    d.advance(1500);
    Json next = d.find("name", "next_button");
    if (!next.is_object()) return false;
    d.clearEvents();
    tapAt(d, next);
    return createdAt(d, "game2-2") >= 0;
}

struct Row {
    std::vector<Json> blanks, blocks, palette;
    Json frame;
};

Row row(DriverClient& d) {
    Row r;
    Json t = d.tree();
    for (auto& o : t["objects"]) {
        std::string n = o["fields"].value("name", "");
        if (n == "blankCell") r.blanks.push_back(o);
        if (n == "block") r.blocks.push_back(o);
        if (n == "palettePiece") r.palette.push_back(o);
        if (n == "boardFrame") r.frame = o;
    }
    return r;
}

Json pieceFor(const Row& r, const Json& blank, bool right) {
    for (auto& p : r.palette) {
        bool same = p["fields"]["type"] == blank["fields"]["type"] && p["fields"]["color"] == blank["fields"]["color"];
        if (same == right) return p;
    }
    return nullptr;
}

void place(DriverClient& d, const Json& piece, const Json& blank) {
    tapAt(d, piece);
    tapAt(d, blank);
}

std::vector<std::string> feedback(const DriverClient& d) {
    return heardAndLogged(d, {{{"selectPublic", "select"}}, "narrator"});
}

const Json red = Json::array({1.0, 0.0, 0.0}), green = Json::array({0.0, 1.0, 0.0}),
           white = Json::array({1.0, 1.0, 1.0});

}  // namespace

TEST(PatternRowScenario, AWrongRowThenTheRightOneThenTheNextRow) {
    DriverClient d({"--epoch", "1700000000"});
    ASSERT_TRUE(enterPatternRow(d));
    Row r = row(d);
    ASSERT_EQ(r.blanks.size(), 3u);
    ASSERT_EQ(r.palette.size(), 6u);
    // The row is rising and the palette unseen: nothing is taken up.
    d.advance(1000);
    d.clearEvents();
    d.tap(r.palette[0]["x"], r.palette[0]["y"]);
    d.tap(r.blanks[0]["x"], r.blanks[0]["y"]);
    EXPECT_TRUE(feedback(d).empty());

    d.advance(4000);
    r = row(d);
    d.clearEvents();
    place(d, pieceFor(r, r.blanks[0], false), r.blanks[0]);
    place(d, pieceFor(r, r.blanks[1], true), r.blanks[1]);
    place(d, pieceFor(r, r.blanks[2], true), r.blanks[2]);
    Row wrong = row(d);
    EXPECT_EQ(wrong.frame["fill"], red);
    EXPECT_EQ(wrong.blocks[0]["alpha"], 0.0);
    EXPECT_EQ(wrong.blocks[1]["alpha"], 1.0);
    EXPECT_EQ(wrong.blocks[2]["alpha"], 1.0);
    d.advance(500);
    Row cleared = row(d);
    EXPECT_EQ(cleared.frame["fill"], white);
    EXPECT_EQ(d.find("name", "placedPiece"), nullptr);

    for (std::size_t i = 0; i < 3; ++i) place(d, pieceFor(r, r.blanks[i], true), r.blanks[i]);
    EXPECT_EQ(row(d).frame["fill"], green);
    d.tap(r.palette[0]["x"], r.palette[0]["y"]);  // during the hold: nothing
    d.advance(499);
    EXPECT_EQ(row(d).blanks[0]["id"], r.blanks[0]["id"]);
    d.advance(1);
    Row next = row(d);
    EXPECT_NE(next.blanks[0]["id"], r.blanks[0]["id"]) << "the next row is built";
    EXPECT_EQ(next.frame["fill"], white);
    std::vector<std::string> want = {"select", "select", "select", "tanbihAnswerCount in game2-2", "narrator",
                                     "select", "select", "select", "tashvighAnswerCount in game2-2", "narrator"};
    EXPECT_EQ(feedback(d), want);
    EXPECT_EQ(d.quit(), 0);
}

TEST(PatternRowScenario, TheHomeButtonDuringTheHoldBuildsNothingMore) {
    DriverClient d;
    ASSERT_TRUE(enterPatternRow(d));
    d.advance(5000);
    Row r = row(d);
    for (std::size_t i = 0; i < 3; ++i) place(d, pieceFor(r, r.blanks[i], true), r.blanks[i]);
    Json home = d.find("type", "home");
    ASSERT_TRUE(home.is_object());
    d.touch("began", home["x"], home["y"]);
    d.touch("ended", home["x"], home["y"]);
    d.clearEvents();
    d.advance(2000);
    EXPECT_EQ(d.tree()["scene"], "gamemenu");
    EXPECT_EQ(d.find("name", "blankCell"), nullptr);
    for (auto& e : d.events) EXPECT_NE(e["ev"], "scene.create") << e.dump();
    EXPECT_EQ(d.quit(), 0);
}

// On a 5:4 screen (400 units wide) the row's last blank lies inside the room between the arrows: a
// tap on it places the piece and the level stays.
TEST(PatternRowScenario, OnA54ScreenTheLastBlankTakesItsPieceAndTheLevelStays) {
    DriverClient d({"--start-scene", "game2-2", "--screen", "1000x800"});
    d.advance(4000);
    Row r = row(d);
    ASSERT_EQ(r.blanks.size(), 3u);
    Json last;
    for (auto& b : r.blanks)
        if (b["fields"]["number"] == 9) last = b;
    ASSERT_TRUE(last.is_object());
    Json piece = pieceFor(r, last, true);
    ASSERT_TRUE(piece.is_object());
    d.clearEvents();
    place(d, piece, last);
    d.advance(100);
    EXPECT_TRUE(sceneEvents(d).empty());
    EXPECT_EQ(d.tree()["scene"], "game2-2");
    // The copy stands on the blank.
    const double cx = (last["bounds"][0].get<double>() + last["bounds"][2].get<double>()) / 2;
    const double cy = (last["bounds"][1].get<double>() + last["bounds"][3].get<double>()) / 2;
    int copies = 0;
    for (auto& o : d.tree()["objects"]) {
        if (o.value("image", "") != piece["image"] || o["alpha"] != 1) continue;
        const double ox = (o["bounds"][0].get<double>() + o["bounds"][2].get<double>()) / 2;
        const double oy = (o["bounds"][1].get<double>() + o["bounds"][3].get<double>()) / 2;
        if (std::abs(ox - cx) < 0.5 && std::abs(oy - cy) < 0.5) ++copies;
    }
    EXPECT_EQ(copies, 1);
}
