// The level frame's sounds and tags on the road a child takes: from the main menu through the
// game menu's houses into a home, with the shell's sounds, narration and tags in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {

// These paths are compared as whole strings with the "file" field of the play events.
const std::string nextPage = "sounds/sfx/snd_nextPage.mp3";
const std::string homeSound = "sounds/sfx/snd_tapOnHomes.mp3";
const std::string winSound = "sounds/sfx/snd_afterEdu.mp3";
const std::string clickSound = "sounds/sfx/snd_redButtons.mp3";

// Main menu, its game sign, the game menu, house n: returns when the home's first level is on screen.
double toHomeOnScreen(DriverClient& d, int home) {
    if (openGameMenu(d)) tapHouse(d, home);
    auto r = d.advance(200);  // the fade into the level
    // Drops the menu sounds and scene changes of the way in, so a later story() begins with the
    // level on screen.
    d.clearEvents();
    // The driver's clock once the fade is over. Callers take it as their base time and add each
    // later advance to it by hand to predict event times.
    return r["t"].get<double>();
}

// The sounds, tags and scene steps, as "what detail @t".
std::vector<std::string> story(const DriverClient& d) {
    // Keeps the order in which the driver recorded the events, so tests can check what comes
    // before what. A goto of gamemenu with effect fade at t 700 becomes "goto gamemenu fade @700";
    // events of other kinds, such as create and show, are left out.
    std::vector<std::string> out;
    for (auto& e : d.events) {
        std::string ev = e["ev"], s;
        if (ev == "audio.play")
            s = "play " + std::to_string(e["channel"].get<int>()) + " " + e["file"].get<std::string>();
        else if (ev == "audio.stop")
            s = "stop " + std::to_string(e["channel"].get<int>());
        else if (ev == "tag.log")
            s = "tag " + e["tag"].get<std::string>();
        else if (ev == "scene.goto" || ev == "scene.overlay" || ev == "scene.remove")
            s = ev.substr(6) + " " + e["name"].get<std::string>() + (e.contains("effect") ? " " + e["effect"].get<std::string>() : "");
        else
            continue;
        // The time is cut to whole milliseconds just as at() does it, so both sides of a
        // comparison agree.
        out.push_back(s + " @" + std::to_string(static_cast<int>(e["t"].get<double>())));
    }
    return out;
}

// Picks the plays on channel 4 and returns copies, which stay usable after clearEvents().
std::vector<Json> narration(const DriverClient& d) {
    std::vector<Json> out;
    for (auto& e : d.eventsNamed("audio.play"))
        if (e["channel"] == 4) out.push_back(e);
    return out;
}

std::string at(double t) { return " @" + std::to_string(static_cast<int>(t)); }

}  // namespace

TEST(FrameSounds, ArrowsLogTurnThePageAndRemoveTheLevelBeforeTheChange) {
    DriverClient d({"--start-scene", "mainmenu"});
    double t = toHomeOnScreen(d, 6);
    // 300 ms is short of the 1000 ms after which the question is asked, so no "play 4" turns up in
    // the exact list below.
    d.advance(300);  // left before its question
    t += 300;
    d.clearEvents();
    d.tap(nextX, arrowY);
    d.advance(600);
    // The whole list is compared, so one extra sound, tag or scene step fails the test.
    EXPECT_EQ(story(d), (std::vector<std::string>{"tag NextButtonCount" + at(t), "play 3 " + nextPage + at(t),
                                                  "remove game6-1" + at(t), "stop 4" + at(t),
                                                  "goto game6-2 slideLeft" + at(t)}));
    t += 600;
    d.clearEvents();
    d.tap(backX, arrowY);
    d.advance(600);
    auto back = story(d);
    // Must stop the test when it fails, because begin() + 5 on a shorter vector would be undefined
    // behaviour.
    ASSERT_GE(back.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(back.begin(), back.begin() + 5),
              (std::vector<std::string>{"tag BackButtonCount" + at(t), "play 3 " + nextPage + at(t),
                                        "remove game6-2" + at(t), "stop 4" + at(t),
                                        "goto game6-1 slideRight" + at(t)}));
    t += 600;
    d.clearEvents();
    d.tap(backX, arrowY);
    d.advance(300);
    auto out = story(d);
    ASSERT_GE(out.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + 5),
              (std::vector<std::string>{"tag BackButtonCount" + at(t), "play 3 " + nextPage + at(t),
                                        "remove game6-1" + at(t), "stop 4" + at(t), "goto gamemenu fade" + at(t)}));
    EXPECT_EQ(d.tree()["scene"], "gamemenu");
}

TEST(FrameSounds, TheLastLevelHandsOverWithTheWinSoundAndPraiseAndNoPageTurn) {
    DriverClient d({"--start-scene", "mainmenu"});
    double t = toHomeOnScreen(d, 6);
    // Home 6 is the levels 1, 2, 3 and 5, so three arrows lead from game6-1 to game6-5.
    for (int i = 0; i < 3; ++i) {
        d.tap(nextX, arrowY);
        d.advance(600);
        t += 600;
    }
    ASSERT_EQ(d.tree()["scene"], "game6-5");
    d.clearEvents();
    d.tap(nextX, arrowY);
    d.advance(200);
    auto s = story(d);
    ASSERT_GE(s.size(), 5u);
    EXPECT_EQ(s[0], "tag NextButtonCount" + at(t));
    EXPECT_EQ(s[1], "overlay afteredu fade" + at(t));
    EXPECT_EQ(s[2], "play 3 " + winSound + at(t));
    EXPECT_EQ(s[3], "tag tashvighAnswerCount in game6-5" + at(t));
    EXPECT_EQ(s[4].rfind("play 4 sounds/duble/", 0), 0u) << s[4];  // one of the praise clips
    for (auto& e : s) {
        EXPECT_EQ(e.find(nextPage), std::string::npos) << e;
        // The finished level stays loaded under the overlay.
        EXPECT_EQ(e.find("remove"), std::string::npos) << e;
        EXPECT_EQ(e.find("stop 1"), std::string::npos) << e;  // the home music goes on
    }
    auto tree = d.tree();
    EXPECT_EQ(tree["scene"], "game6-5");
    EXPECT_EQ(tree["overlay"], "afteredu");
}

TEST(FrameSounds, TheQuestionIsHeardOnceASecondAfterTheLevelIsOnScreenAndNeverIfLeftBefore) {
    DriverClient d({"--start-scene", "mainmenu"});
    double shown = toHomeOnScreen(d, 2);  // game2-1 on screen
    // 999 ms and then 1 ms pin the question to the exact millisecond: silence just before, one
    // clip on the mark.
    d.advance(999);
    EXPECT_TRUE(narration(d).empty());
    d.advance(1);
    auto q = narration(d);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0]["t"], shown + 1000);
    // Quiet: no click and no tag with it.
    for (auto& e : story(d)) {
        EXPECT_EQ(e.find(clickSound), std::string::npos) << e;
        EXPECT_EQ(e.find("tag"), std::string::npos) << e;
    }
    // game2-2, left 900 ms after it is on screen, never asks; game2-3 asks a second after its slide.
    d.tap(nextX, arrowY);
    // 500 ms of slide and 900 ms on screen leave game2-2 100 ms short of its question.
    d.advance(500 + 900);
    d.clearEvents();
    d.tap(nextX, arrowY);
    // The first question's time is also the time of the first arrow tap; 1400 ms later comes the
    // second tap.
    double t = q[0]["t"].get<double>() + 1400;
    d.advance(500 + 2000);
    auto later = narration(d);
    // One clip in all: game2-2 stayed silent, and game2-3 did not ask twice in the 1000 ms left
    // after its question.
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0]["t"], t + 500 + 1000);
}

TEST(FrameSounds, ReplayHeldSlidOffAndReleasedClicksLogsAndAsksAgainOnRelease) {
    for (std::string phase : {"ended", "cancelled"}) {
        SCOPED_TRACE(phase);
        DriverClient d({"--start-scene", "mainmenu"});
        // 1500 ms lets the level's own question pass at 1000 ms, so the only narration seen later
        // is the replay's.
        double t = toHomeOnScreen(d, 2) + 1500;
        d.advance(1500);
        d.clearEvents();
        d.touch("began", replayX, headerY);
        d.advance(800);
        d.touch("moved", 400, 250);
        EXPECT_TRUE(story(d).empty());  // holding plays nothing
        d.touch(phase, 400, 250);
        auto s = story(d);
        ASSERT_EQ(s.size(), 3u);
        // The hold lasted 800 ms, and all three steps carry the time of the release, not of the
        // press.
        t += 800;
        EXPECT_EQ(s[0], "play 3 " + clickSound + at(t));
        EXPECT_EQ(s[1], "tag clicked repeat Question Button in game2-1" + at(t));
        EXPECT_EQ(s[2].rfind("play 4 sounds/duble/game/GQ", 0), 0u) << s[2];
        EXPECT_EQ(d.tree()["scene"], "game2-1");
    }
}

TEST(FrameSounds, HomeButtonPlaysItsSoundGoesToTheGameMenuAndSilencesTheLevel) {
    DriverClient d({"--start-scene", "mainmenu"});
    double t = toHomeOnScreen(d, 3);
    d.advance(400);
    t += 400;
    d.clearEvents();
    d.touch("began", homeX, headerY);
    d.touch("ended", homeX, headerY);
    auto s = story(d);
    ASSERT_GE(s.size(), 3u);
    EXPECT_EQ(s[0], "play 3 " + homeSound + at(t));
    // Here the goto comes before the remove, the reverse of the arrows' order.
    EXPECT_EQ(s[1], "goto gamemenu none" + at(t));
    // Searched for instead of indexed, since other steps may stand between the goto and the
    // remove.
    auto remove = std::find(s.begin(), s.end(), "remove game3-1" + at(t));
    ASSERT_NE(remove, s.end());
    ASSERT_NE(remove + 1, s.end());
    EXPECT_EQ(*(remove + 1), "stop 4" + at(t));
    d.clearEvents();
    // The level was left at 400 ms, so its question would have been due 600 ms later, well within
    // this wait.
    d.advance(3000);
    EXPECT_TRUE(narration(d).empty());  // its question never comes
}
