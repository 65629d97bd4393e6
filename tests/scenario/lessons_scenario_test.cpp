// The number lessons driven headless: from a balloon of the lesson menu through the three steps
// to the overlay, the overlay's ways on, the arrows, home and the back key in each step.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {

// A drag of the object named `name` by its centre to (x, y).
void drag(DriverClient& d, const std::string& name, double x, double y) {
    Point p = centreNamed(d, name);
    d.touch("began", p.x, p.y);
    d.advance(30);
    d.touch("moved", (p.x + x) / 2, (p.y + y) / 2);
    d.touch("moved", x, y);
    d.touch("ended", x, y);
}

int countNamed(DriverClient& d, const std::string& prefix) {
    int n = 0;
    Json tree = d.tree();
    for (auto& o : tree["objects"]) {
        std::string name = o["fields"].value("name", "");
        n += name.rfind(prefix, 0) == 0;
    }
    return n;
}

// From the main menu's lesson sign and balloon n into "edu1", its fade done.
void toLesson(DriverClient& d, int n) {
    d.advance(100);
    tapNamed(d, "lessonSign");
    d.advance(3500);
    tapNamed(d, "balloon" + std::to_string(n));
    d.advance(250 + 200);
    ASSERT_EQ(d.tree()["scene"], "edu1");
}

// Through the steps by their next arrows, to the quiz on screen with its entrance done.
void toQuiz(DriverClient& d, int n) {
    toLesson(d, n);
    tapNamed(d, "next_button");
    d.advance(600);
    ASSERT_EQ(d.tree()["scene"], "edu3");
    tapNamed(d, "next_button");
    d.advance(1000);
    ASSERT_EQ(d.tree()["scene"], "edu4");
}

// The overlay's button of the given type (the level under it may have one of the same type).
Point overlayButton(DriverClient& d, const std::string& type) {
    Json tree = d.tree();
    for (auto& o : tree["objects"])
        if (o["layer"] == "overlay" && o["fields"].value("type", "") == type)
            return {o["x"].get<double>(), o["y"].get<double>()};
    ADD_FAILURE() << "no overlay button " << type;
    return {};
}

const char* rightFrame[] = {"", "dayereNarenji", "dayereBanafsh", "dayereAbi", "dayereNarenji", "dayereNarenji",
                            "dayereBanafsh", "dayereBanafsh", "dayereAbi", "dayereNarenji"};

// Lesson n played to its end: the right frame picked and the overlay up.
void toOverlay(DriverClient& d, int n) {
    toQuiz(d, n);
    tapNamed(d, rightFrame[n]);
    d.advance(500);
    ASSERT_EQ(d.tree()["overlay"], "afteredu");
}

}  // namespace

TEST(LessonsScenario, LessonThreeRunsFromItsBalloonThroughTheThreeStepsToTheOverlay) {
    TempDir dir;
    DriverClient d(deviceArgs(dir));
    d.advance(100);
    tapNamed(d, "lessonSign");
    d.advance(3500);
    tapNamed(d, "balloon3");
    d.advance(250);
    const int built = now(d);  // the balloon's start builds "edu1" at once
    d.clearEvents();

    // Step 1: three groups 3000 ms apart from 1000 ms on, each the number then its thing.
    d.advance(1000 + 2 * 3000 + 1500 + 250 + 2000 - 1);
    EXPECT_EQ(d.tree()["scene"], "edu1");
    auto narration = playsOn(d, 4);
    ASSERT_EQ(narration.size(), 6u);
    const std::string b = " @";
    EXPECT_EQ(narration[0], "sounds/duble/edu/1/3B.ogg @" + std::to_string(built + 1000));
    EXPECT_EQ(narration[1].substr(0, narration[1].find(b)), "sounds/duble/edu/1/anim jooje.ogg");
    EXPECT_EQ(narration[2], "sounds/duble/edu/1/3B.ogg @" + std::to_string(built + 4000));
    EXPECT_EQ(narration[3].substr(0, narration[3].find(b)), "sounds/duble/edu/1/anim morgh.ogg");
    EXPECT_EQ(narration[4], "sounds/duble/edu/1/3B.ogg @" + std::to_string(built + 7000));
    EXPECT_EQ(narration[5].substr(0, narration[5].find(b)), "sounds/duble/edu/1/anim gav.ogg");
    EXPECT_EQ(countNamed(d, "caption"), 0);  // the last caption has gone
    d.clearEvents();
    d.advance(1);
    EXPECT_EQ(gotos(d), (std::vector<std::string>{"edu3 slideLeft 500"}));
    EXPECT_EQ(countPlays(d, "sounds/sfx/snd_nextPage.mp3"), 1);

    // Step 2: the question on screen at once, each clip after the one before has ended.
    d.advance(500);
    EXPECT_EQ(d.tree()["scene"], "edu3");
    d.advance(6000);
    auto question = playsOn(d, 4);
    ASSERT_EQ(question.size(), 3u);
    EXPECT_EQ(question[0], "sounds/duble/edu/3/3C.ogg @" + std::to_string(built + 10750 + 500));
    const std::string fruitClip = question[1].substr(0, question[1].find(b));
    EXPECT_TRUE(fruitClip == "sounds/duble/edu/3/veg sib.ogg" || fruitClip == "sounds/duble/edu/3/veg golabi.ogg" ||
                fruitClip == "sounds/duble/edu/3/veg gilas.ogg")
        << fruitClip;
    EXPECT_EQ(question[2].substr(0, question[2].find(b)), "sounds/duble/edu/3/EDU3.ogg");
    EXPECT_EQ(countNamed(d, "obj"), 10);  // the basket and nine fruits

    // A fruit let go beside the basket goes back to its slot, uncounted.
    Point basket = centreNamed(d, "obj1");
    Point slot = centreNamed(d, "obj2");
    d.clearEvents();
    drag(d, "obj2", 100, 100);
    d.advance(600);
    Point back = centreNamed(d, "obj2");
    EXPECT_NEAR(back.x, slot.x, 0.01);
    EXPECT_NEAR(back.y, slot.y, 0.01);
    EXPECT_EQ(countPlays(d, "sounds/sfx/snd_dropToBasket.mp3"), 0);
    EXPECT_EQ(countPlays(d, "sounds/sfx/snd_selectPublic.mp3"), 1);

    // A dragged fruit keeps the touch: the finger passes over the home button and nothing else acts.
    Json home = d.find("type", "home");
    Point homeAt{home["x"].get<double>(), home["y"].get<double>()};
    Point f3 = centreNamed(d, "obj3");
    d.touch("began", f3.x, f3.y);
    d.touch("moved", homeAt.x, homeAt.y);
    EXPECT_NEAR(d.find("name", "obj3")["x"].get<double>(), homeAt.x, 0.01);
    d.touch("moved", basket.x, basket.y);
    d.touch("ended", basket.x, basket.y);
    EXPECT_EQ(d.tree()["scene"], "edu3");
    EXPECT_TRUE(d.find("name", "obj3").is_null());  // dropped
    d.advance(300);
    drag(d, "obj4", basket.x, basket.y);
    d.advance(700);
    EXPECT_EQ(countPlays(d, "sounds/sfx/snd_dropToBasket.mp3"), 2);
    Json labels = d.tree();
    std::vector<std::string> counts;
    for (auto& o : labels["objects"])
        if (o["fields"].value("name", "") == "countLabel") counts.push_back(o["text"]);
    EXPECT_EQ(counts, (std::vector<std::string>{"2"}));  // the first has gone after its 950 ms
    EXPECT_DOUBLE_EQ(d.find("name", "obj1")["rotation"].get<double>(), 0);  // the wobble has come to rest
    d.clearEvents();
    drag(d, "obj5", basket.x, basket.y);
    const int filled = now(d);
    EXPECT_EQ(countPlays(d, "sounds/sfx/snd_selectTrue.mp3"), 1);
    EXPECT_EQ(playsOn(d, 4).size(), 1u);  // the praise
    // Full: a fruit over the basket now goes back, uncounted.
    d.advance(100);
    drag(d, "obj6", basket.x, basket.y);
    d.advance(600);
    EXPECT_FALSE(d.find("name", "obj6").is_null());
    EXPECT_EQ(countPlays(d, "sounds/sfx/snd_dropToBasket.mp3"), 1);
    d.advance(filled + 3000 - now(d) - 1);
    EXPECT_TRUE(gotos(d).empty());
    d.advance(1);
    EXPECT_EQ(gotos(d), (std::vector<std::string>{"edu4 slideLeft 500"}));

    // Step 3: the quiz's question, then a wrong pick and the right one.
    d.clearEvents();
    d.advance(500);
    const int shown = filled + 3000 + 500;
    d.advance(5000);
    question = playsOn(d, 4);
    ASSERT_EQ(question.size(), 3u);
    EXPECT_EQ(question[0], "sounds/duble/edu/4/kudum daste adade.ogg @" + std::to_string(shown));
    EXPECT_EQ(question[1].substr(0, question[1].find(b)), "sounds/duble/edu/3/3C.ogg");
    EXPECT_EQ(question[2].substr(0, question[2].find(b)), "sounds/duble/edu/4/ro neshun mide.ogg");
    d.clearEvents();
    const double restX = d.find("name", "dayereNarenji")["x"].get<double>();
    tapNamed(d, "dayereNarenji");
    d.advance(20);
    tapNamed(d, "dayereNarenji");
    d.advance(60);
    EXPECT_LT(d.find("name", "dayereNarenji")["x"].get<double>(), restX + 20.01);
    d.advance(300);
    EXPECT_DOUBLE_EQ(d.find("name", "dayereNarenji")["x"].get<double>(), restX);
    EXPECT_EQ(countPlays(d, "sounds/sfx/snd_selectWrong.mp3"), 2);
    EXPECT_EQ(d.tree()["overlay"], nullptr);
    tapNamed(d, "dayereAbiItem");  // a picture answers for its frame
    d.advance(200);
    EXPECT_EQ(d.tree()["overlay"], "afteredu");
    EXPECT_EQ(countPlays(d, "sounds/sfx/snd_afterEdu.mp3"), 1);
    bool pushed = false;
    for (auto& e : d.eventsNamed("tag.push")) pushed = pushed || (e["tag"] == "learnedNumber" && e["value"] == 3);
    EXPECT_TRUE(pushed);
}

TEST(LessonsScenario, TheOverlaysNextLeadsToLessonFourAndAfterLessonNineToTheLessonMenu) {
    TempDir dir;
    DriverClient d(deviceArgs(dir));
    toOverlay(d, 3);
    d.clearEvents();
    Point next = overlayButton(d, "next");
    d.tap(next.x, next.y);
    const int pressed = now(d);
    d.advance(300);
    EXPECT_EQ(d.tree()["scene"], "edu1");
    EXPECT_TRUE(d.tree()["overlay"].is_null());
    // The spoken title, then lesson 4's first group only at 3900 ms.
    d.advance(3900);
    auto narration = playsOn(d, 4);
    ASSERT_GE(narration.size(), 3u);
    EXPECT_EQ(narration[0], "sounds/duble/other/Amoozeshe adade.ogg @" + std::to_string(pressed + 100));
    EXPECT_EQ(narration[1].substr(0, narration[1].find(" @")), "sounds/duble/edu/1/4B.ogg");
    EXPECT_EQ(narration[2], "sounds/duble/edu/1/4B.ogg @" + std::to_string(pressed + 3900));

    TempDir other;
    DriverClient e(deviceArgs(other));
    toQuiz(e, 9);
    EXPECT_EQ(countNamed(e, "dayereAbiItem"), 10);
    EXPECT_EQ(countNamed(e, "dayereNarenjiItem"), 9);
    tapNamed(e, rightFrame[9]);
    e.advance(500);
    e.clearEvents();
    next = overlayButton(e, "next");
    e.tap(next.x, next.y);
    e.advance(300);
    EXPECT_EQ(e.tree()["scene"], "edumenu");
    EXPECT_EQ(gotos(e), (std::vector<std::string>{"edumenu none 0"}));
}

TEST(LessonsScenario, TheBackKeyWalksBackOneStepAtATimeAndRebuildsTheStep) {
    struct Case {
        const char* from;
        const char* to;
        bool overlay;
    };
    for (const Case& c : {Case{"edu1", "edumenu", false}, Case{"edu3", "edu1", false}, Case{"edu4", "edu3", false},
                          Case{"edu4", "edu3", true}}) {
        SCOPED_TRACE(std::string(c.from) + (c.overlay ? " under the overlay" : ""));
        TempDir dir;
        DriverClient d(deviceArgs(dir));
        toLesson(d, 2);
        if (std::string(c.from) != "edu1") {
            tapNamed(d, "next_button");
            d.advance(600);
        }
        if (std::string(c.from) == "edu4") {
            tapNamed(d, "next_button");
            d.advance(1000);
        }
        if (c.overlay) {
            tapNamed(d, rightFrame[2]);
            d.advance(200);
            ASSERT_EQ(d.tree()["overlay"], "afteredu");
        }
        ASSERT_EQ(d.tree()["scene"], c.from);
        d.clearEvents();
        d.key("back");
        d.advance(1100);
        EXPECT_EQ(gotos(d), (std::vector<std::string>{std::string(c.to) + " slideRight 1000"}));
        EXPECT_EQ(d.tree()["scene"], c.to);
        EXPECT_TRUE(d.tree()["overlay"].is_null());
        // The step left plays nothing more; the one entered starts afresh.
        d.advance(200);
        for (auto& e : d.eventsNamed("audio.play")) {
            std::string f = e["file"];
            if (std::string(c.from) == "edu4") {
                EXPECT_EQ(f.find("sounds/duble/edu/4/"), std::string::npos) << f;
            }
        }
        if (std::string(c.to) == "edu3") {
            EXPECT_EQ(countNamed(d, "obj"), 10);
            EXPECT_EQ(playsOn(d, 4).front().substr(0, 25), "sounds/duble/edu/3/2C.ogg");
        }
    }
}

TEST(LessonsScenario, HomeDuringTheBasketsWaitStaysOnTheLessonMenuAndAFreedFruitLetsTheButtonAct) {
    TempDir dir;
    DriverClient d(deviceArgs(dir));
    toLesson(d, 1);
    tapNamed(d, "next_button");
    d.advance(1500);
    Point basket = centreNamed(d, "obj1");
    drag(d, "obj2", basket.x, basket.y);
    d.advance(100);
    drag(d, "obj3", basket.x, basket.y);  // full: it goes back and gives the touch up
    d.advance(600);
    d.clearEvents();
    Json home = d.find("type", "home");
    d.touch("began", home["x"].get<double>(), home["y"].get<double>());
    d.touch("ended", home["x"].get<double>(), home["y"].get<double>());
    d.advance(4000);
    EXPECT_EQ(gotos(d), (std::vector<std::string>{"edumenu none 0"}));
    EXPECT_EQ(d.tree()["scene"], "edumenu");
    bool musicStopped = false;
    for (auto& e : d.eventsNamed("audio.stop")) musicStopped = musicStopped || e["channel"] == 1;
    EXPECT_TRUE(musicStopped);
    EXPECT_EQ(countPlays(d, "sounds/sfx/snd_tapOnHomes.mp3"), 1);
}

TEST(LessonsScenario, LeavingAStepCutsItsNarrationAndItsPendingReplayAndMoves) {
    TempDir dir;
    DriverClient d(deviceArgs(dir));
    toLesson(d, 5);
    d.advance(1000);  // lesson 5's first number clip has begun
    d.clearEvents();
    tapNamed(d, "next_button");
    d.advance(600);
    // Its number clip was stopped: no noun, no later group, no second move.
    for (auto& e : d.eventsNamed("audio.play")) EXPECT_EQ(e["file"].get<std::string>().find("sounds/duble/edu/1/"), std::string::npos);
    bool stopped = false;
    for (auto& e : d.eventsNamed("audio.end"))
        stopped = stopped || (e["file"] == "sounds/duble/edu/1/5B.ogg" && e["completed"] == false);
    EXPECT_TRUE(stopped);
    // A replay press, then the back arrow within 500 ms: no question follows.
    d.advance(6000);
    Json replay = d.find("type", "replay");
    d.tap(replay["x"].get<double>(), replay["y"].get<double>());
    d.advance(200);
    d.clearEvents();
    tapNamed(d, "back_button");
    d.advance(10000);  // well past the replay's 500 ms, before edu1 moves on by itself
    for (auto& e : d.eventsNamed("audio.play")) EXPECT_EQ(e["file"].get<std::string>().find("sounds/duble/edu/3/"), std::string::npos);
    d.advance(1250);
    int toEdu3 = 0;
    for (auto& g : gotos(d)) toEdu3 += g.rfind("edu3", 0) == 0;
    EXPECT_EQ(toEdu3, 1);  // edu1, rebuilt, moved on by itself once
    EXPECT_EQ(gotos(d).front(), "edu1 slideRight 500");
}

TEST(LessonsScenario, AfterAFinishedHomeTheOverlayOfALessonActsForTheLesson) {
    TempDir dir;
    DriverClient d(deviceArgs(dir));
    ASSERT_TRUE(finishHome(d, 6, 4));  // home 6 finished: isGame is true
    Point home = overlayButton(d, "home");
    d.tap(home.x, home.y);
    d.advance(1500);
    ASSERT_EQ(d.tree()["scene"], "gamemenu");
    d.key("back");
    d.advance(1500);
    ASSERT_EQ(d.tree()["scene"], "mainmenu");

    // Lesson 2's right frame is the blue one: the overlay's retry starts lesson 2 again.
    toOverlay(d, 2);
    d.clearEvents();
    Point retry = overlayButton(d, "retry");
    d.tap(retry.x, retry.y);
    d.advance(300);
    EXPECT_EQ(d.tree()["scene"], "edu1");
    EXPECT_TRUE(d.tree()["overlay"].is_null());
    d.advance(1000);
    EXPECT_EQ(countPlays(d, "sounds/duble/edu/1/2B.ogg"), 1);
}

TEST(LessonsScenario, ALessonStartedByTheOverlaysNextKeepsItsLongFirstWaitWhenStepOneIsEnteredAgain) {
    TempDir dir;
    DriverClient d(deviceArgs(dir));
    toOverlay(d, 4);
    Point next = overlayButton(d, "next");
    d.tap(next.x, next.y);
    d.advance(300);
    ASSERT_EQ(d.tree()["scene"], "edu1");  // lesson 5
    tapNamed(d, "next_button");
    d.advance(600);
    ASSERT_EQ(d.tree()["scene"], "edu3");
    tapNamed(d, "back_button");
    const int back = now(d);
    d.clearEvents();
    d.advance(3900 + 3000 + 10);
    EXPECT_EQ(countPlays(d, "sounds/duble/other/Amoozeshe adade.ogg"), 0);
    auto numbers = playsOn(d, 4);
    ASSERT_GE(numbers.size(), 3u);
    EXPECT_EQ(numbers[0], "sounds/duble/edu/1/5B.ogg @" + std::to_string(back + 3900));
    EXPECT_EQ(numbers[2], "sounds/duble/edu/1/5B.ogg @" + std::to_string(back + 6900));
}

TEST(LessonsScenario, LessonNinesBasketTakesAllNineFruitsAndThenMovesOn) {
    TempDir dir;
    DriverClient d(deviceArgs(dir));
    toLesson(d, 9);
    tapNamed(d, "next_button");
    d.advance(1500);
    ASSERT_EQ(d.tree()["scene"], "edu3");
    ASSERT_EQ(countNamed(d, "obj"), 10);
    Point basket = centreNamed(d, "obj1");
    d.clearEvents();
    for (int i = 2; i <= 10; ++i) {
        drag(d, "obj" + std::to_string(i), basket.x, basket.y);
        d.advance(400);
    }
    EXPECT_EQ(countNamed(d, "obj"), 1);  // only the basket is left on screen
    EXPECT_EQ(countPlays(d, "sounds/sfx/snd_dropToBasket.mp3"), 9);
    EXPECT_EQ(countPlays(d, "sounds/sfx/snd_selectTrue.mp3"), 1);  // the ninth fills it
    d.advance(3000);
    EXPECT_EQ(gotos(d), (std::vector<std::string>{"edu4 slideLeft 500"}));
}

TEST(LessonsScenario, OnEveryScreenShapeLessonNinesBasketTakesAllNineFruitsDraggedByTheirMiddles) {
    for (const char* screen : {"1000x800", "1200x540", "1280x540"}) {
        SCOPED_TRACE(screen);
        TempDir dir;
        DriverClient d(deviceArgs(dir, {"--screen", screen}));
        toLesson(d, 9);
        tapNamed(d, "next_button");
        d.advance(1500);
        ASSERT_EQ(d.tree()["scene"], "edu3");
        Point basket = centreNamed(d, "obj1");
        d.clearEvents();
        // Each fruit is grabbed by the middle of its picture, which a finger can reach: on the
        // screen (the background covers it) and off the arrows and the header buttons.
        Json tree = d.tree();
        auto box = [](const Json& o) {
            return std::array<double, 4>{o["bounds"][0].get<double>(), o["bounds"][1].get<double>(),
                                         o["bounds"][2].get<double>(), o["bounds"][3].get<double>()};
        };
        const auto screenBox = box(objectWithImage(d, "education/background/chamanzar.jpg"));
        std::vector<std::array<double, 4>> controls;
        for (auto& o : tree["objects"]) {
            const std::string image = o.value("image", "");
            if (image == "main/mainmenu/arrow.png" || (image.rfind("main/button/", 0) == 0 && o["alpha"] > 0))
                controls.push_back(box(o));
        }
        ASSERT_EQ(controls.size(), 4u);
        for (int i = 2; i <= 10; ++i) {
            const std::string name = "obj" + std::to_string(i);
            Point p = centreNamed(d, name);
            EXPECT_TRUE(p.x > screenBox[0] && p.x < screenBox[2] && p.y > screenBox[1] && p.y < screenBox[3])
                << name << " at " << p.x << "," << p.y;
            for (auto& c : controls)
                EXPECT_FALSE(p.x >= c[0] && p.x <= c[2] && p.y >= c[1] && p.y <= c[3]) << name << " on a control";
            drag(d, name, basket.x, basket.y);
            d.advance(400);
        }
        EXPECT_EQ(countNamed(d, "obj"), 1);
        EXPECT_EQ(countPlays(d, "sounds/sfx/snd_dropToBasket.mp3"), 9);
        EXPECT_EQ(countPlays(d, "sounds/sfx/snd_selectTrue.mp3"), 1);
        d.advance(3000);
        EXPECT_EQ(gotos(d), (std::vector<std::string>{"edu4 slideLeft 500"}));
        d.advance(600);
        EXPECT_EQ(d.tree()["scene"], "edu4");
    }
}
