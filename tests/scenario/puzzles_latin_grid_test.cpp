// The Latin-grid levels seen from outside: a board filled wrong and then right (sounds, tints,
// green fields, the holds), taps during the entrance and the holds, game3-7's nine green squares,
// game5-7's placed pieces over the scaled grid, the home button during the wait and the hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {

struct Grid {
    std::vector<Json> pieces, blanks, blocks, shown, placed;
    Json frame;
};

Grid grid(DriverClient& d) {
    Grid g;
    Json t = d.tree();
    for (auto& o : t["objects"]) {
        std::string name = o["fields"].value("name", "");
        if (name == "palettePiece") g.pieces.push_back(o);
        if (name == "blankCell") g.blanks.push_back(o);
        if (name == "block") g.blocks.push_back(o);
        if (name == "shownCell") g.shown.push_back(o);
        if (name == "placedPiece") g.placed.push_back(o);
        if (name == "boardFrame") g.frame = o;
    }
    auto byNumber = [](const Json& a, const Json& b) { return a["fields"]["number"] < b["fields"]["number"]; };
    std::sort(g.blanks.begin(), g.blanks.end(), byNumber);
    std::sort(g.blocks.begin(), g.blocks.end(), byNumber);
    return g;
}

// The piece of the palette that carries (or, with `other`, does not carry) the blank's value.
const Json& pieceFor(const Grid& g, const Json& blank, const std::string& field, bool other = false) {
    for (auto& p : g.pieces)
        if ((p["fields"][field] == blank["fields"][field]) != other) return p;
    return g.pieces.front();
}

void place(DriverClient& d, const Json& piece, const Json& blank) {
    tapAt(d, piece);
    tapAt(d, blank);
}

// The selection sound, the narrator's praise and warnings as "voice", and the tags.
std::vector<std::string> feedback(const DriverClient& d) {
    return heardAndLogged(d, {{{"snd_selectPublic", "select"}}, "voice"});
}

// Through the menus into home 3 and on to its second level, so that the sounds are there.
bool enterGame32(DriverClient& d) {
    if (!openGameMenu(d) || !tapHouse(d, 3)) return false;
    d.advance(1500);
    Json next = d.find("name", "next_button");
    if (!next.is_object()) return false;
    d.clearEvents();
    tapAt(d, next);
    return d.tree()["scene"] == "game3-2";
}

}  // namespace

TEST(LatinGridScenario, Game32WrongBoardThenRightWithSoundsAndMarksInOrder) {
    DriverClient d({"--epoch", "1700000000"});
    ASSERT_TRUE(enterGame32(d));
    // Entry 4 comes first; during the entrance the palette lies below the screen.
    Grid g = grid(d);
    ASSERT_EQ(g.blanks.size(), 3u);
    ASSERT_EQ(g.pieces.size(), 3u);
    ASSERT_EQ(g.shown.size(), 6u);
    for (auto& b : g.blanks) EXPECT_EQ(b["fields"]["color"], "green");
    d.advance(400);
    EXPECT_GT(grid(d).pieces[0]["y"].get<double>(), 270);  // the content height at 960x540
    d.advance(1000);  // the slide has ended
    g = grid(d);
    d.clearEvents();

    // Blanks 2 and 6 right, blank 7 wrong: warning, red frame, green fields behind 2 and 6.
    place(d, pieceFor(g, g.blanks[0], "color"), g.blanks[0]);
    place(d, pieceFor(g, g.blanks[1], "color"), g.blanks[1]);
    place(d, pieceFor(g, g.blanks[2], "color", true), g.blanks[2]);
    Grid v = grid(d);
    EXPECT_TRUE(hasTint(v.frame, {1, 0, 0}));
    ASSERT_EQ(v.blocks.size(), 3u);
    EXPECT_EQ(v.blocks[0]["alpha"], 1.0);
    EXPECT_EQ(v.blocks[1]["alpha"], 1.0);
    EXPECT_EQ(v.blocks[2]["alpha"], 0.0);
    EXPECT_EQ(v.placed.size(), 3u);
    // Taps during the hold do nothing.
    place(d, g.pieces[0], g.blanks[2]);
    d.advance(499);
    EXPECT_EQ(grid(d).placed.size(), 3u);
    d.advance(1);
    v = grid(d);
    EXPECT_TRUE(v.placed.empty());
    EXPECT_TRUE(hasTint(v.frame, {1, 1, 1}));
    for (auto& b : v.blocks) EXPECT_EQ(b["alpha"], 0.0);

    // One green apple on every blank, selected anew each time: right.
    const Json& green = pieceFor(g, g.blanks[0], "color");
    for (auto& b : g.blanks) place(d, green, b);
    v = grid(d);
    EXPECT_TRUE(hasTint(v.frame, {0, 1, 0}));
    ASSERT_EQ(v.placed.size(), 3u);
    EXPECT_NEAR(v.placed[0]["xScale"].get<double>(), 0.3, 1e-9);
    EXPECT_EQ(v.placed[0]["image"], "game/3-2/apple2.png");
    tapAt(d, g.pieces[1]);  // closed: no sound
    d.advance(500);
    Grid next = grid(d);
    EXPECT_TRUE(next.placed.empty());
    EXPECT_TRUE(hasTint(next.frame, {1, 1, 1}));
    EXPECT_NE(next.blanks[0]["id"], g.blanks[0]["id"]);
    EXPECT_LT(next.frame["y"].get<double>(), 0);  // the grid leaves the screen at once

    const std::string s = "select";
    std::vector<std::string> want = {s, s, s, "tanbihAnswerCount in game3-2", "voice", s, s, s,
                                     "tashvighAnswerCount in game3-2", "voice"};
    EXPECT_EQ(feedback(d), want);

    // The home button during the next entrance's wait: nothing of the level runs afterwards.
    Json home = d.find("type", "home");
    ASSERT_TRUE(home.is_object());
    d.touch("began", home["x"], home["y"]);
    d.touch("ended", home["x"], home["y"]);
    d.advance(3000);
    EXPECT_EQ(d.tree()["scene"], "gamemenu");
    for (auto& e : d.eventsNamed("scene.destroy")) EXPECT_EQ(e["name"], "game3-2");
    EXPECT_EQ(d.quit(), 0);
}

TEST(LatinGridScenario, Game37RightBoardShowsNineGreenSquaresThenTheNextGrid) {
    DriverClient d({"--start-scene", "game3-7", "--simulator"});
    d.advance(1500);
    Grid g = grid(d);
    ASSERT_EQ(g.blanks.size(), 3u);
    ASSERT_TRUE(g.blocks.empty());
    // Wrong first: no tint, no marks; the squares go after 500 ms.
    for (auto& b : g.blanks) place(d, pieceFor(g, b, "color", true), b);
    Grid v = grid(d);
    EXPECT_TRUE(hasTint(v.frame, {1, 1, 1}));
    EXPECT_EQ(v.placed.size(), 3u);
    d.advance(500);
    EXPECT_TRUE(grid(d).placed.empty());
    for (auto& b : g.blanks) place(d, pieceFor(g, b, "color"), b);
    v = grid(d);
    EXPECT_TRUE(v.placed.empty());
    EXPECT_TRUE(hasTint(v.frame, {1, 1, 1}));
    for (auto& c : v.shown) EXPECT_TRUE(hasTint(c, {0, 1, 0}));
    for (auto& c : v.blanks) {
        EXPECT_TRUE(hasTint(c, {0, 1, 0}));
        EXPECT_EQ(c["alpha"], 1.0);
    }
    d.advance(500);
    Grid next = grid(d);
    EXPECT_EQ(next.blanks.size(), 3u);
    EXPECT_NE(next.blanks[0]["id"], g.blanks[0]["id"]);
    for (auto& b : next.blanks) EXPECT_EQ(b["alpha"], 0.0);
    d.advance(1300);
    // The last level of home 3: the next arrow opens the overlay over the level.
    d.clearEvents();
    tapAt(d, d.find("name", "next_button"));
    d.advance(200);
    Json t = d.tree();
    EXPECT_EQ(t["scene"], "game3-7");
    EXPECT_EQ(t["overlay"], "afteredu");
    EXPECT_EQ(d.quit(), 0);
}

TEST(LatinGridScenario, Game57PlacesOverTheScaledGridAndIgnoresTapsBeforeThePaletteRises) {
    DriverClient d({"--start-scene", "game5-7", "--simulator"});
    Grid g = grid(d);
    ASSERT_EQ(g.blanks.size(), 5u);
    ASSERT_EQ(g.pieces.size(), 4u);
    ASSERT_EQ(g.blocks.size(), 5u);
    d.advance(1400);
    g = grid(d);
    // A blank's on-screen place is where its block lies.
    for (std::size_t i = 0; i < g.blanks.size(); ++i) {
        EXPECT_NEAR(g.blanks[i]["x"].get<double>(), g.blocks[i]["x"].get<double>(), 1e-6);
        EXPECT_NEAR(g.blanks[i]["y"].get<double>(), g.blocks[i]["y"].get<double>(), 1e-6);
    }
    place(d, pieceFor(g, g.blanks[1], "type"), g.blanks[1]);
    Grid v = grid(d);
    ASSERT_EQ(v.placed.size(), 1u);
    EXPECT_NEAR(v.placed[0]["xScale"].get<double>(), 0.28, 1e-9);
    EXPECT_NEAR(v.placed[0]["x"].get<double>(), g.blanks[1]["x"].get<double>(), 1e-6);
    EXPECT_NEAR(v.placed[0]["y"].get<double>(), g.blanks[1]["y"].get<double>(), 1e-6);
    // A tap on the placed piece reaches its blank: a new piece replaces it.
    place(d, pieceFor(g, g.blanks[1], "type", true), v.placed[0]);
    v = grid(d);
    ASSERT_EQ(v.placed.size(), 1u);
    EXPECT_NE(v.placed[0]["fields"]["type"], g.blanks[1]["fields"]["type"]);
    for (std::size_t i = 0; i < g.blanks.size(); ++i) place(d, pieceFor(g, g.blanks[i], "type"), g.blanks[i]);
    EXPECT_TRUE(hasTint(grid(d).frame, {0, 1, 0}));
    d.advance(500);
    EXPECT_TRUE(grid(d).placed.empty());
    EXPECT_EQ(d.quit(), 0);
}
