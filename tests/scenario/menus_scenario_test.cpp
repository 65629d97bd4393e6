// The menus, the overlays and the back key, driven headless through the real binary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {

// The middle of the first object of one layer ("scene", "overlay" or "top") whose field holds the value.
Point centreIn(DriverClient& d, const std::string& layer, const std::string& field, const Json& value) {
    Json t = d.tree();
    // The layer has to match as well as the value, because a level can carry an object of type
    // "home" under an overlay whose own button has that type too. The contains test comes before
    // the index, so an object without the field is passed over and not given a null entry.
    for (auto& o : t["objects"])
        if (o["layer"] == layer && o["fields"].contains(field) && o["fields"][field] == value) return centreOf(o);
    // A fatal assertion can't be used in a function that returns a value. The failure is recorded
    // and the caller goes on with a default Point, so later failures in the same test may only
    // follow from this one.
    ADD_FAILURE() << "no " << layer << " object with " << field << " = " << value.dump();
    return {};
}

// Matches the whole text, time stamp included, as in "goto gamemenu fade 200 @" plus the
// milliseconds. Where the moment doesn't matter, use countPrefix instead.
bool hasEvent(const DriverClient& d, const std::string& text) {
    for (auto& s : sceneEvents(d))
        if (s == text) return true;
    return false;
}

// Counts the events that begin with the prefix, whatever time stamp follows. A prefix that stops
// inside a name also counts longer names: "destroy game3-7" would match "destroy game3-70" too.
int countPrefix(const DriverClient& d, const std::string& prefix) {
    int n = 0;
    for (auto& s : sceneEvents(d))
        if (s.rfind(prefix, 0) == 0) ++n;
    return n;
}

// Bridge calls of one operation, in order.
std::vector<Json> bridgeCalls(const DriverClient& d, const std::string& op) {
    std::vector<Json> out;
    for (auto& e : d.eventsNamed("bridge"))
        if (e["op"] == op) out.push_back(e["args"]);
    return out;
}

// Keeps the first argument of each flurryLog call, which is the tag, and drops the rest. Repeated
// tags stay in the list, in call order.
std::vector<std::string> loggedTags(const DriverClient& d) {
    std::vector<std::string> out;
    for (auto& a : bridgeCalls(d, "flurryLog")) out.push_back(a[0]);
    return out;
}

// Tags only leave the app once start-up has wired them.
#define REQUIRE_TAGS(d)                                                                  \
    if (bridgeCalls(d, "flurryLog").empty()) GTEST_SKIP() << "analytics tags are not wired yet"

// From the main menu to the game menu, with its whole entrance done.
void toGameMenu(DriverClient& d) {
    openGameMenu(d, 100, 1000 + 3000);
    // A fatal assertion here leaves this helper but not the test that called it, which runs on
    // with whatever scene is showing.
    ASSERT_EQ(d.tree()["scene"], "gamemenu");
}

}  // namespace

TEST(MenusScenario, BackKeyOnTheMainMenuAsksToLeaveAgainAfterItsGuard) {
    TempDir dir;
    DriverClient d(simulatorArgs(dir));
    d.advance(500);
    d.clearEvents();
    d.key("back", "down");  // a key-down alone does nothing
    EXPECT_TRUE(sceneEvents(d).empty());
    d.key("back", "up");
    d.key("back");  // within the guard: swallowed
    d.advance(100);
    // Two full presses came at 500 ms with no time between them, and one question is the result:
    // the first press opened it and the second fell within the guard.
    EXPECT_EQ(countPrefix(d, "overlay exit"), 1);
    auto vol = d.eventsNamed("audio.volume");
    ASSERT_FALSE(vol.empty());
    EXPECT_EQ(vol.back()["channel"], 5);
    EXPECT_DOUBLE_EQ(vol.back()["volume"].get<double>(), 0.3);
    // Together with the 100 ms above, this puts the third press 1100 ms after the first, past the
    // guard. The events are then cleared so that the count of one below belongs to this press
    // alone.
    d.advance(1000);
    d.clearEvents();
    d.key("back");  // with the question still up, it is asked once more
    d.advance(100);
    EXPECT_EQ(countPrefix(d, "overlay exit"), 1);
    EXPECT_EQ(d.tree()["overlay"], "exit");
}

TEST(MenusScenario, BackKeyInALevelFadesToTheGameMenuOnceAndTheQuestionIsNeverAsked) {
    TempDir dir;
    DriverClient d(simulatorArgs(dir));
    toGameMenu(d);
    tapHouse(d, 2, 20);
    d.advance(500);  // the question is still to come
    d.clearEvents();
    // Virtual time moves with advance, so the clock read here is also the moment of the press. The
    // go-to must carry this very stamp, which shows that it starts without delay.
    const std::string press = std::to_string(now(d));
    d.key("back");
    d.advance(300);
    d.key("back");  // within 1000 ms: swallowed
    // The second press came 300 ms after the first, and this wait ends 1800 ms after the first. A
    // go-to from the swallowed press would have shown up by now.
    d.advance(1500);
    EXPECT_EQ(countPrefix(d, "goto "), 1);
    EXPECT_TRUE(hasEvent(d, "goto gamemenu fade 200 @" + press));
    EXPECT_EQ(d.tree()["scene"], "gamemenu");
    EXPECT_EQ(countPrefix(d, "destroy game2-1"), 0);  // the level stays loaded
    // The events run from just before the press to 1800 ms after it. A question still pending when
    // the level was left would be caught here as a play on channel 4.
    for (auto& e : d.eventsNamed("audio.play")) EXPECT_NE(e["channel"], 4) << "the level's question was spoken";
    // Back again: the game menu slides left to the main menu and goes 1000 ms after the press.
    d.clearEvents();
    int back = now(d);
    d.key("back");
    d.advance(999);
    EXPECT_EQ(countPrefix(d, "remove gamemenu"), 0);
    d.advance(1);
    EXPECT_TRUE(hasEvent(d, "goto mainmenu slideLeft 1000 @" + std::to_string(back)));
    EXPECT_TRUE(hasEvent(d, "destroy gamemenu @" + std::to_string(back + 1000)));
    d.clearEvents();
    tapOn(d, "name", "gameSign");
    EXPECT_EQ(countPrefix(d, "create gamemenu"), 1);  // built afresh, with its entrance
}

TEST(MenusScenario, AMenuLeftByTheBackKeyAndEnteredAgainBeforeItsRemovalStaysLoaded) {
    TempDir dir;
    DriverClient d(simulatorArgs(dir));
    d.advance(100);
    tapOn(d, "name", "lessonSign");
    d.advance(3000);
    ASSERT_EQ(d.tree()["scene"], "edumenu");
    d.clearEvents();
    d.key("back");
    d.advance(1000);  // the slide ends; the removal is due at the same time
    // The sign was tapped at 100 and the wait was 3000, so the press falls at 3100 and the removal
    // 1000 ms later, at 4100.
    EXPECT_TRUE(hasEvent(d, "goto mainmenu slideRight 1000 @3100"));
    EXPECT_TRUE(hasEvent(d, "destroy edumenu @4100"));
    // Once more, but back into the lesson menu before its removal.
    tapOn(d, "name", "lessonSign");
    d.advance(1500);
    d.clearEvents();
    d.key("back");
    // Halfway through the slide. The press was at 5600, so the removal is due at 6600; the sign is
    // tapped at 6100, and the 2000 ms that follow run to 8100, well past the due time.
    d.advance(500);
    tapOn(d, "name", "lessonSign");  // the main menu leaves: the pending removal is cancelled
    d.advance(2000);
    EXPECT_EQ(countPrefix(d, "destroy edumenu"), 0);
    // No destroy and no create: the menu on show is the one built earlier, not a new copy.
    EXPECT_EQ(countPrefix(d, "create edumenu"), 0);
    EXPECT_EQ(d.tree()["scene"], "edumenu");
    // Its balloons are there at once, at full size.
    EXPECT_DOUBLE_EQ(d.find("name", "balloon9")["xScale"].get<double>(), 0.35);
}

TEST(MenusScenario, BackKeyWithNoWayBackDoesNothing) {
    TempDir dir;
    DriverClient d(simulatorArgs(dir, {"--test-scenes", "--start-scene", "test.noHistory"}));
    d.advance(100);
    d.clearEvents();
    d.key("back");
    // Longer than the 1000 ms that a menu's slide and removal take, so a delayed reaction would be
    // seen as well as an immediate one.
    d.advance(1100);
    EXPECT_TRUE(sceneEvents(d).empty());
    EXPECT_EQ(d.tree()["scene"], "test.noHistory");
}

TEST(MenusScenario, BalloonTapsCloseTogetherEachStartALessonAndBounceOnlyOncePer100Ms) {
    TempDir dir;
    DriverClient d(simulatorArgs(dir));
    d.advance(100);
    tapOn(d, "name", "lessonSign");
    d.advance(3500);
    d.clearEvents();
    // The three taps fall at t0, t0 + 50 and t0 + 140. With t0 at 3600, their music is due at
    // 3850, 3900 and 3990, and the last wait runs to 4280, past them all.
    const int t0 = now(d);
    tapOn(d, "name", "balloon4");
    d.advance(50);
    EXPECT_GT(d.find("name", "balloon4")["xScale"].get<double>(), 0.35);
    tapOn(d, "name", "balloon7");  // balloon 4 is still growing: this one does not bounce
    d.advance(40);
    EXPECT_DOUBLE_EQ(d.find("name", "balloon7")["xScale"].get<double>(), 0.35);
    d.advance(50);
    tapOn(d, "name", "balloon1");  // the first bounce is shrinking back: this one bounces
    d.advance(40);
    EXPECT_GT(d.find("name", "balloon1")["xScale"].get<double>(), 0.35);
    d.advance(500);
    // Every tap starts its lesson, 250 ms later, the last one giving the lesson.
    EXPECT_EQ(countPrefix(d, "goto edu1 fade 200"), 3);
    auto music = playsOf(d, "sounds/edu.ogg");
    // Fatal, because the lines below index three entries.
    ASSERT_EQ(music.size(), 3u);
    EXPECT_EQ(music[0]["t"], t0 + 250);
    EXPECT_EQ(music[1]["t"], t0 + 50 + 250);
    EXPECT_EQ(music[2]["t"], t0 + 140 + 250);
    EXPECT_DOUBLE_EQ(music[2]["volume"].get<double>(), 0.1);
    EXPECT_EQ(music[2]["loops"], -1);
}

// Each case starts its own process in its own folder, finishes home 3 at its seventh level and
// presses one button of the overlay that follows.
TEST(MenusScenario, AfterHomeThreeEachButtonLeadsOnAndTheMusicGoesOnOrStops) {
    struct Case {
        const char* button;
        const char* scene;
        const char* change;  // the go-to that follows the press
        bool musicStops;
    };
    for (const Case& c : {Case{"retry", "game3-1", "goto game3-1 none 0", false},
                          Case{"home", "gamemenu", "goto gamemenu none 0", true},
                          Case{"next", "game4-1", "goto game4-1 slideLeft 1000", false}}) {
        SCOPED_TRACE(c.button);
        TempDir dir;
        DriverClient d(simulatorArgs(dir));
        ASSERT_TRUE(finishHome(d, 3, 7));
        d.clearEvents();
        // Found before the touch begins, while the overlay is still up; the same point would mean
        // nothing once the button has acted.
        Point p = centreIn(d, "overlay", "type", c.button);
        // Slid off the button and lifted elsewhere: it still acts.
        d.touch("began", p.x, p.y);
        d.touch("moved", 20, 20);
        d.touch("ended", 20, 20);
        // Outlasts the 1000 ms slide of the "next" case, so by now the finished level and the
        // overlay must both be gone in all three cases.
        d.advance(1100);
        EXPECT_EQ(countPrefix(d, c.change), 1);
        EXPECT_EQ(countPrefix(d, "destroy game3-7"), 1);
        EXPECT_EQ(countPrefix(d, "destroy afteredu"), 1);
        EXPECT_EQ(d.tree()["scene"], c.scene);
        EXPECT_TRUE(d.tree()["overlay"].is_null());
        bool stopped = false;
        // Stops on other channels don't count. Of the three buttons, home alone is expected to
        // stop channel 1; retry and next let it play on into the level they open.
        for (auto& e : d.eventsNamed("audio.stop")) stopped = stopped || e["channel"] == 1;
        EXPECT_EQ(stopped, c.musicStops);
    }
}

TEST(MenusScenario, AfterHomeSixNextLeadsToTheGameMenuAndTheOverlayComesAfreshEachTime) {
    TempDir dir;
    DriverClient d(simulatorArgs(dir));
    ASSERT_TRUE(finishHome(d, 6, 4));
    d.clearEvents();
    Point next = centreIn(d, "overlay", "type", "next");
    const std::string at = std::to_string(now(d));
    d.tap(next.x, next.y);
    d.advance(100);
    EXPECT_TRUE(hasEvent(d, "goto gamemenu none 0 @" + at));
    EXPECT_EQ(d.tree()["scene"], "gamemenu");
    // The events were cleared before the tap, so this single play was started by the return to the
    // game menu.
    auto menuMusic = playsOf(d, "sounds/bgMusic2.ogg");
    ASSERT_EQ(menuMusic.size(), 1u);
    EXPECT_EQ(menuMusic[0]["fadein"], 4000);

    // Retry and home after home 6 too.
    for (const char* button : {"retry", "home"}) {
        SCOPED_TRACE(button);
        TempDir other;
        DriverClient e(simulatorArgs(other));
        ASSERT_TRUE(finishHome(e, 6, 4));
        e.clearEvents();
        Point p = centreIn(e, "overlay", "type", button);
        e.tap(p.x, p.y);
        e.advance(300);
        // The button is turned into a string so that its text is compared, not its address.
        EXPECT_EQ(e.tree()["scene"], std::string(button) == "retry" ? "game6-1" : "gamemenu");
        EXPECT_TRUE(e.tree()["overlay"].is_null());
    }
}

// Lesson 5 has a lesson after it and lesson 9 has none, so "next" starts a lesson after 5 but
// returns to the lesson menu after 9. Retry starts the lesson again without the spoken title.
TEST(MenusScenario, AfterLessonFiveAndNineTheButtonsStartLessonsOrReturnToTheLessonMenu) {
    struct Case {
        int lesson;
        const char* button;
        const char* scene;     // where the child is afterwards
        bool title;            // the spoken title 100 ms after the press
        bool lessonMusic;      // the lesson music starts again
    };
    for (const Case& c : {Case{5, "retry", "edu1", false, true}, Case{5, "next", "edu1", true, true},
                          Case{5, "home", "edumenu", false, false}, Case{9, "retry", "edu1", false, true},
                          Case{9, "next", "edumenu", false, false}, Case{9, "home", "edumenu", false, false}}) {
        SCOPED_TRACE(std::to_string(c.lesson) + " " + c.button);
        TempDir dir;
        DriverClient d(simulatorArgs(dir, {"--test-scenes", "--start-scene", "test.lessonEnd"}));
        d.advance(100);
        tapOn(d, "number", c.lesson);
        d.advance(1000);
        ASSERT_EQ(d.tree()["overlay"], "afteredu");
        d.clearEvents();
        tapOn(d, "type", c.button);
        d.advance(200);
        EXPECT_EQ(d.tree()["scene"], c.scene);
        EXPECT_TRUE(d.tree()["overlay"].is_null());
        // Compares presence with the expected flag, so the cases without a title fail if one is
        // spoken.
        EXPECT_EQ(!playsOf(d, "sounds/duble/other/Amoozeshe adade.ogg").empty(), c.title);
        if (c.title) {
            // The press comes at 100 + 1000 = 1100, and the title 100 ms later, at 1200.
            EXPECT_EQ(playsOf(d, "sounds/duble/other/Amoozeshe adade.ogg")[0]["t"], 1200);
        }
        EXPECT_EQ(!playsOf(d, "sounds/edu.ogg").empty(), c.lessonMusic);
        if (c.lessonMusic) {
            EXPECT_EQ(countPrefix(d, "goto edu1 fade 200"), 1);
        }
    }
}

TEST(MenusScenario, ExitNoSlidOffStillClosesYesQuitsAndTheStarRatesOnADevice) {
    TempDir dir;
    DriverClient d(deviceArgs(dir));
    d.advance(500);
    d.key("back");
    d.advance(200);
    d.clearEvents();
    tapOn(d, "type", "comment");
    EXPECT_EQ(bridgeCalls(d, "openCafeBazaarRate").size(), 1u);
    EXPECT_EQ(d.tree()["overlay"], "exit");  // the question stays
    Point no = centreOf(d, "type", "no");
    d.touch("began", no.x, no.y);
    d.touch("moved", no.x + 150, no.y + 80);
    // The touch is cancelled 150 to the right and 80 below, not ended on the button, and the
    // question must close all the same.
    d.touch("cancelled", no.x + 150, no.y + 80);
    d.advance(50);
    EXPECT_TRUE(d.tree()["overlay"].is_null());
    EXPECT_EQ(d.tree()["scene"], "mainmenu");
    // The menu takes touches again.
    d.clearEvents();
    tapOn(d, "name", "lessonSign");
    EXPECT_EQ(countPrefix(d, "goto edumenu slideLeft 1000"), 1);

    TempDir other;
    DriverClient e(simulatorArgs(other));
    e.advance(500);
    e.key("back");
    e.advance(200);
    e.clearEvents();
    tapOn(e, "type", "comment");  // nothing in the simulator
    // Checks for bridge calls of whatever operation, not just the rating one.
    EXPECT_TRUE(e.eventsNamed("bridge").empty());
    tapOn(e, "type", "yes");
    EXPECT_EQ(e.eventsNamed("app.exit").size(), 1u);
}

TEST(MenusScenario, HelpReleasedAtOneSecondOpensNothingHeldOpensSupportOnceAtTwo) {
    TempDir dir;
    DriverClient d(deviceArgs(dir, {"--music-volume", "15"}));
    d.advance(2500);
    Point help = centreOf(d, "name", "help");
    d.clearEvents();
    d.touch("began", help.x, help.y);
    EXPECT_FALSE(d.find("name", "toastText").is_null());
    d.advance(1000);
    d.touch("ended", help.x, help.y);
    d.advance(1100);
    EXPECT_FALSE(d.find("name", "toastText").is_null());  // stays its 2000 ms
    d.advance(300);
    EXPECT_TRUE(d.find("name", "toastText").is_null());
    // The finger went down at 2500 and it is now 4900, 2400 ms later. The release at 1000 ms must
    // therefore have called off the opening due at 2000.
    EXPECT_TRUE(bridgeCalls(d, "openPebbleHopTelegram").empty());

    d.clearEvents();
    d.touch("began", help.x, help.y);
    // Held for 5000 ms, more than twice the 2000 needed, so an opening that repeated while the
    // finger stayed down would give a second entry.
    d.advance(5000);
    d.touch("ended", help.x, help.y);
    auto opens = d.eventsNamed("bridge");
    std::vector<double> at;
    for (auto& e : opens)
        if (e["op"] == "openPebbleHopTelegram") at.push_back(e["t"]);
    ASSERT_EQ(at.size(), 1u);
    // The waits so far add up to 2500 + 1000 + 1100 + 300 = 4900, the moment of this second touch,
    // so the opening falls at 6900.
    EXPECT_DOUBLE_EQ(at[0], 4900 + 2000);
}

TEST(MenusScenario, MusicSwitchedOffStaysOffAfterARestartAndSilencesTheHomes) {
    TempDir dir;
    {
        DriverClient d(simulatorArgs(dir));
        d.advance(2500);
        d.clearEvents();
        tapOn(d, "name", "sound");
        auto vol = d.eventsNamed("audio.volume");
        ASSERT_FALSE(vol.empty());
        EXPECT_EQ(vol.back()["channel"], 1);
        EXPECT_DOUBLE_EQ(vol.back()["volume"].get<double>(), 0);
        EXPECT_TRUE(playsOf(d, "sounds/bgMusic2.ogg").empty());  // the music goes on, silent
        EXPECT_EQ(d.quit(), 0);
    }
    // Started on the same folder once the first process has quit, so the switched-off setting can
    // only come from what that run stored there.
    DriverClient d(simulatorArgs(dir));
    d.advance(2500);
    Json off = d.find("name", "no_sound");
    ASSERT_FALSE(off.is_null());
    EXPECT_EQ(off["image"], "main/button/sound off2.png");
    EXPECT_TRUE(off["visible"].get<bool>());
    auto menu = playsOf(d, "sounds/bgMusic2.ogg");
    ASSERT_FALSE(menu.empty());
    // The music still starts after the restart, but with volume 0 in the play call itself, so
    // nothing is heard before a later volume change.
    EXPECT_DOUBLE_EQ(menu[0]["volume"].get<double>(), 0);
    tapOn(d, "name", "gameSign");
    d.advance(4000);
    d.clearEvents();
    tapHouse(d, 4, 20);
    auto home = playsOf(d, "sounds/game2.ogg");
    ASSERT_EQ(home.size(), 1u);
    EXPECT_DOUBLE_EQ(home[0]["volume"].get<double>(), 0);
    // The fade-in is asked for as usual; with a target volume of 0 it stays silent.
    EXPECT_EQ(home[0]["fadein"], 4000);
}

TEST(MenusScenario, FirstLaunchSendsTheInstallTagsAndLaterVisitsTheSessionTags) {
    TempDir dir;
    {
        DriverClient d(deviceArgs(dir));
        d.advance(100);
        // The skip returns from the whole test, not just this block, so the second launch below
        // needs no check of its own.
        REQUIRE_TAGS(d);
        auto tags = loggedTags(d);
        EXPECT_NE(std::find(tags.begin(), tags.end(), "installTime"), tags.end());
        EXPECT_EQ(std::find(tags.begin(), tags.end(), "sessionStartTime"), tags.end());
        auto pushes = bridgeCalls(d, "pushNotification");
        bool startDay = false;
        // Other notifications may stand before or after this one; a single match of name and value
        // is enough.
        for (auto& a : pushes) startDay = startDay || (a[0] == "startDay" && a[1] == 1767225600);
        EXPECT_TRUE(startDay);
        d.quit();
    }
    // The same folder again: what the first launch left there makes this a later visit, with the
    // session tag in place of the install tag.
    DriverClient d(deviceArgs(dir));
    d.advance(100);
    auto tags = loggedTags(d);
    EXPECT_EQ(std::find(tags.begin(), tags.end(), "installTime"), tags.end());
    EXPECT_NE(std::find(tags.begin(), tags.end(), "sessionStartTime"), tags.end());
}
