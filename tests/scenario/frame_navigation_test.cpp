// The level frame seen from outside: every home walked with its arrows, the header buttons, the
// hand-over of a home's last level, and the home of game4-3 that leaves it loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {

struct Home {
    int home;
    std::vector<int> levels;
};
const std::vector<Home> homes = {{1, {1, 2, 3, 4, 5, 6, 7}}, {2, {1, 2, 3, 4, 5, 6}}, {3, {1, 2, 3, 4, 5, 6, 7}},
                                 {4, {1, 2, 3, 4, 5, 6}},    {5, {1, 2, 3, 4, 6, 7}}, {6, {1, 2, 3, 5}}};

}  // namespace

TEST(FrameScenario, EveryHomeIsWalkedToItsHandOverAndBackToTheGameMenu) {
    for (const Home& h : homes) {
        SCOPED_TRACE("home " + std::to_string(h.home));
        std::string first = levelName(h.home, h.levels.front()), last = levelName(h.home, h.levels.back());
        {
            DriverClient d({"--start-scene", first});
            d.advance(1100);
            double t = 1100;
            d.clearEvents();
            // Forward: each arrow removes the level it leaves before the next one is loaded.
            for (std::size_t i = 0; i + 1 < h.levels.size(); ++i) {
                std::string from = levelName(h.home, h.levels[i]), to = levelName(h.home, h.levels[i + 1]);
                d.tap(nextX, arrowY);
                d.advance(600);
                int at = static_cast<int>(t), end = at + 500;
                std::vector<std::string> want = {"remove " + from + " @" + std::to_string(at),
                                                 "destroy " + from + " @" + std::to_string(at),
                                                 "goto " + to + " slideLeft 500 @" + std::to_string(at),
                                                 "create " + to + " @" + std::to_string(at),
                                                 "show " + to + " will @" + std::to_string(at),
                                                 "show " + to + " did @" + std::to_string(end)};
                EXPECT_EQ(sceneEvents(d), want) << from << " -> " << to;
                EXPECT_EQ(d.tree()["scene"], to);
                t += 600;
                d.clearEvents();
            }
            // The last level hands over to the overlay and stays, loaded and current, under it.
            d.tap(nextX, arrowY);
            d.advance(200);
            auto handOver = sceneEvents(d);
            ASSERT_FALSE(handOver.empty());
            EXPECT_EQ(handOver[0], "overlay afteredu fade 100 @" + std::to_string(static_cast<int>(t)));
            for (auto& e : handOver) EXPECT_EQ(e.find("remove"), std::string::npos) << e;
            auto tree = d.tree();
            EXPECT_EQ(tree["scene"], last);
            EXPECT_EQ(tree["overlay"], "afteredu");
            // The overlay read the finished home: its next leads to the next home (or the menu).
            Json next = objectWithImage(d, "main/mainmenu/next.png");
            ASSERT_TRUE(next.is_object());
            d.clearEvents();
            d.tap(next["x"].get<double>(), next["y"].get<double>());
            d.advance(1100);
            auto gotos = d.eventsNamed("scene.goto");
            ASSERT_FALSE(gotos.empty());
            EXPECT_EQ(gotos[0]["name"], h.home < 6 ? levelName(h.home + 1, 1) : "gamemenu");
            EXPECT_EQ(d.quit(), 0);
        }
        // Backward from the last level, sliding right; the first level's back arrow fades to the game menu.
        DriverClient d({"--start-scene", last});
        d.advance(100);
        double t = 100;
        d.clearEvents();
        for (std::size_t i = h.levels.size() - 1; i > 0; --i) {
            std::string from = levelName(h.home, h.levels[i]), to = levelName(h.home, h.levels[i - 1]);
            d.tap(backX, arrowY);
            d.advance(600);
            int at = static_cast<int>(t);
            EXPECT_EQ(sceneEvents(d), (std::vector<std::string>{"remove " + from + " @" + std::to_string(at),
                                                                "destroy " + from + " @" + std::to_string(at),
                                                                "goto " + to + " slideRight 500 @" + std::to_string(at),
                                                                "create " + to + " @" + std::to_string(at),
                                                                "show " + to + " will @" + std::to_string(at),
                                                                "show " + to + " did @" + std::to_string(at + 500)}));
            t += 600;
            d.clearEvents();
        }
        d.tap(backX, arrowY);
        d.advance(300);
        int at = static_cast<int>(t);
        auto seen = sceneEvents(d);
        ASSERT_GE(seen.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 3),
                  (std::vector<std::string>{"remove " + first + " @" + std::to_string(at),
                                            "destroy " + first + " @" + std::to_string(at),
                                            "goto gamemenu fade 200 @" + std::to_string(at)}));
        EXPECT_EQ(d.tree()["scene"], "gamemenu");
    }
}

TEST(FrameScenario, EveryLevelStandsWithItsBackgroundButtonsAndArrows) {
    struct Case {
        std::string level, background;
    } cases[] = {{"game1-1", "background/a2.jpg"}, {"game1-2", "background/game1.jpg"}, {"game2-2", "background/a3.jpg"},
                 {"game6-5", "background/a3.jpg"}, {"game4-6", "background/a4.jpg"}};
    for (const auto& c : cases) {
        DriverClient d({"--start-scene", c.level});
        auto r = d.advance(10);
        auto objects = d.tree()["objects"];
        ASSERT_GE(objects.size(), 7u) << c.level;
        // Bottom first: the background, then the header buttons; the arrows last.
        EXPECT_EQ(objects[0]["image"], c.background);
        EXPECT_EQ(objects[0]["bounds"], (Json{0, 0, 480, 270})) << c.level;
        EXPECT_EQ(objects[1]["image"], "main/button/home.png");
        EXPECT_EQ(objects[2]["image"], "main/button/home2.png");
        EXPECT_EQ(objects[2]["alpha"], 0);
        EXPECT_EQ(objects[3]["image"], "main/button/replaysound.png");
        EXPECT_EQ(objects[4]["image"], "main/button/replaysound2.png");
        Json next = d.find("name", "next_button"), back = d.find("name", "back_button");
        ASSERT_TRUE(next.is_object() && back.is_object()) << c.level;
        // Half-way down, standing on the right and the left edge.
        EXPECT_EQ(next["y"], 135);
        EXPECT_EQ(next["xScale"], 0.5);
        EXPECT_NEAR(next["bounds"][2].get<double>(), 480, 0.5) << c.level;
        EXPECT_EQ(back["xScale"], -0.5);
        EXPECT_NEAR(back["bounds"][0].get<double>(), 0, 0.5) << c.level;
        // A level whose kind is not in the game yet says so, once.
        int notYet = 0;
        for (auto& p : d.prints())
            if (p.find("not in the game yet") != std::string::npos) {
                ++notYet;
                EXPECT_EQ(p.rfind(c.level, 0), 0u) << p;
            }
        EXPECT_LE(notYet, 1) << c.level;
    }
    // On a 4:3 screen the background covers 480 x 360.
    DriverClient tall({"--start-scene", "game3-3", "--screen", "1024x768"});
    EXPECT_EQ(objectWithImage(tall, "background/a4.jpg")["bounds"], (Json{0, 0, 480, 360}));
    EXPECT_EQ(objectWithImage(tall, "main/mainmenu/arrow.png")["y"], 180);
}

TEST(FrameScenario, ReplayButtonHeldSlidOffAndReleasedActsOnReleaseWhereverTheFingerIs) {
    for (std::string phase : {"ended", "cancelled"}) {
        SCOPED_TRACE(phase);
        DriverClient d({"--start-scene", "game2-4"});
        d.advance(1100);
        d.touch("began", replayX, headerY);
        EXPECT_EQ(objectWithImage(d, "main/button/replaysound.png")["alpha"], 0);
        EXPECT_EQ(objectWithImage(d, "main/button/replaysound2.png")["alpha"], 1);
        d.touch("moved", 300, 200);  // far off the button: it keeps the touch
        d.touch("moved", nextX, arrowY);
        EXPECT_EQ(objectWithImage(d, "main/button/replaysound2.png")["alpha"], 1);
        d.clearEvents();
        d.touch(phase, nextX, arrowY);  // lifted over the next arrow: the arrow gets nothing
        EXPECT_EQ(objectWithImage(d, "main/button/replaysound.png")["alpha"], 1);
        EXPECT_EQ(objectWithImage(d, "main/button/replaysound2.png")["alpha"], 0);
        EXPECT_TRUE(sceneEvents(d).empty());
        EXPECT_EQ(d.tree()["scene"], "game2-4");
    }
}

TEST(FrameScenario, HomeButtonGoesToTheGameMenuFirstAndRemovesTheLevelAfter) {
    DriverClient d({"--start-scene", "game3-5"});
    d.advance(500);
    d.clearEvents();
    d.touch("began", homeX, headerY);
    EXPECT_TRUE(sceneEvents(d).empty());  // holding does nothing yet
    d.touch("ended", 200, 250);
    auto seen = sceneEvents(d);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], "goto gamemenu none 0 @500");
    // The game menu comes first; the level goes after.
    auto remove = std::find(seen.begin(), seen.end(), "remove game3-5 @500");
    ASSERT_NE(remove, seen.end());
    EXPECT_NE(std::find(seen.begin(), remove, "create gamemenu @500"), remove);
    ASSERT_NE(remove + 1, seen.end());
    EXPECT_EQ(*(remove + 1), "destroy game3-5 @500");
    EXPECT_EQ(d.tree()["scene"], "gamemenu");
    // The level's narration stops with it.
    auto stops = d.eventsNamed("audio.stop");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0]["channel"], 4);
}

TEST(FrameScenario, HomeOfGame43GoesToTheMainMenuOnATapAndLeavesTheLevelLoaded) {
    DriverClient d({"--start-scene", "game4-2"});
    d.advance(100);
    d.tap(nextX, arrowY);
    d.advance(600);
    ASSERT_EQ(d.tree()["scene"], "game4-3");
    EXPECT_TRUE(objectWithImage(d, "main/button/home2.png").is_null());  // plain buttons
    d.clearEvents();
    d.touch("began", homeX, headerY);
    d.touch("ended", 300, 200);  // not a tap: nothing
    EXPECT_TRUE(sceneEvents(d).empty());
    d.tap(homeX, headerY);
    d.advance(100);
    auto seen = sceneEvents(d);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], "goto mainmenu none 0 @700");
    for (auto& e : seen) {  // hidden, not removed
        EXPECT_EQ(e.find("remove game4-3"), std::string::npos) << e;
        EXPECT_EQ(e.find("destroy game4-3"), std::string::npos) << e;
    }
    EXPECT_EQ(d.tree()["scene"], "mainmenu");
    // Entered again along its home, it comes back as it was: shown, not created.
    ASSERT_TRUE(openGameMenu(d));
    ASSERT_TRUE(tapHouse(d, 4));
    d.advance(1000);
    ASSERT_EQ(d.tree()["scene"], "game4-1");
    d.tap(nextX, arrowY);
    d.advance(600);
    d.clearEvents();
    d.tap(nextX, arrowY);
    d.advance(600);
    EXPECT_EQ(d.tree()["scene"], "game4-3");
    for (auto& e : sceneEvents(d)) EXPECT_EQ(e.find("create game4-3"), std::string::npos) << e;
}
