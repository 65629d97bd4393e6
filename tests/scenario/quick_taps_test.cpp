// Taps and back keys that come while a scene change is still running: the game goes on, nothing is
// destroyed but what the child left, and the back key goes where it pointed when it was pressed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {

// Every command of these scenarios must be answered ok; a crashed game answers nothing.
void sendOk(DriverClient& d, const Json& cmd) {
    Json reply = d.send(cmd);
    EXPECT_EQ(reply.value("ok", false), true) << cmd.dump() << " -> " << reply.dump();
}
void advanceOk(DriverClient& d, double ms) { sendOk(d, {{"cmd", "advance"}, {"ms", ms}}); }
void tapOk(DriverClient& d, Point p) { sendOk(d, {{"cmd", "tap"}, {"x", p.x}, {"y", p.y}}); }
void backOk(DriverClient& d) { sendOk(d, {{"cmd", "key"}, {"name", "back"}}); }

std::vector<std::string> destroyed(const DriverClient& d) {
    std::vector<std::string> out;
    for (auto& e : d.eventsNamed("scene.destroy")) out.push_back(e["name"]);
    return out;
}

int loggedCount(const DriverClient& d, const std::string& tag) {
    int n = 0;
    for (auto& e : d.eventsNamed("bridge"))
        if (e["op"] == "flurryLog" && e["args"][0] == tag) ++n;
    return n;
}

}  // namespace

TEST(QuickTaps, ArrowTappedWhileItsLevelSlidesAwayRemovesOnlyThatLevelAndTheMenusGoOn) {
    TempDir dir;
    DriverClient d(deviceArgs(dir));
    ASSERT_TRUE(openGameMenu(d, 100, 4000));
    ASSERT_EQ(d.tree()["scene"], "gamemenu");
    // A picture for the board, as a finished download leaves it (the first show deleted the old ones).
    std::filesystem::create_directories(dir.path + "/tmp");
    writeFile(dir.path + "/tmp/ads1.png", readFile(std::string(PEBBLE_RESOURCES) + "/main/mainmenu/1.png"));
    Point backArrow = centreNamed(d, "backArrow");
    d.clearEvents();

    ASSERT_TRUE(tapHouse(d, 1));  // the game menu fades out towards game1-1
    advanceOk(d, 50);
    tapOk(d, backArrow);  // the game menu's back arrow, mid-fade: on to the main menu
    advanceOk(d, 20);
    Point next = centreNamed(d, "next_button");  // game1-1 is sliding away under the main menu
    tapOk(d, next);
    EXPECT_EQ(destroyed(d), std::vector<std::string>{"game1-1"});
    advanceOk(d, 600);
    backOk(d);
    advanceOk(d, 1100);
    EXPECT_EQ(destroyed(d), std::vector<std::string>{"game1-1"});
    const int secondBack = now(d);
    backOk(d);
    advanceOk(d, 2500);

    // The back key removes the game menu it left, 1000 ms later; nothing else went.
    EXPECT_EQ(destroyed(d), (std::vector<std::string>{"game1-1", "gamemenu"}));
    for (auto& e : d.eventsNamed("scene.destroy")) {
        if (e["name"] == "gamemenu") {
            EXPECT_EQ(e["t"], secondBack + 1000);
        }
    }
    for (auto& e : d.eventsNamed("scene.create")) EXPECT_NE(e["name"], "mainmenu") << "the main menu was built again";

    // The main menu stands, with its board, and takes taps.
    Json tree = d.tree();
    EXPECT_EQ(tree["scene"], "mainmenu");
    EXPECT_TRUE(tree["overlay"].is_null());
    Json picture = objectWithImage(d, "tmp/ads1.png");
    ASSERT_TRUE(picture.is_object()) << "no house-ad board";
    EXPECT_TRUE(picture["listens"].get<bool>());
    EXPECT_TRUE(objectWithImage(d, "main/mainmenu/tablo_ad.png").is_object());
    d.clearEvents();
    tapOk(d, centreOf(picture));
    EXPECT_EQ(loggedCount(d, "tabloTouched"), 1);
    tapOk(d, centreNamed(d, "gameSign"));
    advanceOk(d, 1500);
    EXPECT_EQ(d.tree()["scene"], "gamemenu");
    EXPECT_EQ(d.quit(), 0);
}

TEST(QuickTaps, BackKeyDuringALevelsFadeInGoesWhereItPointedWhenPressed) {
    TempDir dir;
    DriverClient d(simulatorArgs(dir));
    ASSERT_TRUE(openGameMenu(d, 100, 4000));
    ASSERT_TRUE(tapHouse(d, 1));  // the game menu set the way back to the main menu
    advanceOk(d, 50);
    d.clearEvents();
    // Ending the running change shows game1-1, whose show points the back key at the game menu;
    // this press was made while it still pointed at the main menu.
    backOk(d);
    EXPECT_EQ(gotos(d), std::vector<std::string>{"mainmenu fade 200"});
    advanceOk(d, 1500);
    EXPECT_EQ(d.tree()["scene"], "mainmenu");
    EXPECT_TRUE(destroyed(d).empty());  // the level stays loaded, as the back key leaves levels
    EXPECT_EQ(d.quit(), 0);
}
