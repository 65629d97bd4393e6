// The two-panel levels seen from outside: a puzzle solved with wrong taps first, taps while the
// boxes are hidden or closed, each level's fade and next build, equal answers in both panels,
// game6-2's rising boxes, the back key mid-puzzle and the home button during the wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {

const Rgb blue{0, 168.0 / 255, 236.0 / 255}, pink{237.0 / 255, 108.0 / 255, 158.0 / 255}, green{0, 1, 0},
    red{1, 0, 0};

// What the level shows, boxes in their order 1 to 6.
struct Board {
    std::vector<Json> boxes, pictures, labels, frames;

    int answer(int panel) const {
        for (auto& p : pictures)
            if (p["fields"]["panel"] == panel) return p["fields"]["answer"];
        return -1;
    }
    // Boxes 0 to 5 of a panel (1 or 2) that carry its answer, or do not.
    int right(int panel) const {
        for (int i = (panel - 1) * 3; i < panel * 3; ++i)
            if (boxes[i]["fields"]["num"] == answer(panel)) return i;
        return -1;
    }
    int wrong(int panel) const {
        for (int i = (panel - 1) * 3; i < panel * 3; ++i)
            if (boxes[i]["fields"]["num"] != answer(panel)) return i;
        return -1;
    }
    std::vector<std::uint64_t> pictureIds() const {
        std::vector<std::uint64_t> out;
        for (auto& p : pictures) out.push_back(p["id"]);
        return out;
    }
};

Board board(DriverClient& d) {
    Board b;
    Json t = d.tree();
    for (auto& o : t["objects"]) {
        std::string name = o["fields"].value("name", "");
        if (name == "box") b.boxes.push_back(o);
        if (name == "panelPicture") b.pictures.push_back(o);
        if (name == "boxLabel") b.labels.push_back(o);
        if (name == "pictureFrame") b.frames.push_back(o);
    }
    std::sort(b.boxes.begin(), b.boxes.end(),
              [](const Json& a, const Json& c) { return a["fields"]["index"] < c["fields"]["index"]; });
    return b;
}

void tapBox(DriverClient& d, const Board& b, int i) { d.tap(b.boxes[i]["x"], b.boxes[i]["y"]); }

// The feedback heard and logged, as words: "wrong"/"true" for the effects, "praise" for the
// narrator's channel (the question excepted), and the analytics tags themselves.
std::vector<std::string> feedback(const DriverClient& d) {
    return heardAndLogged(d, {{{"selectWrong", "wrong"}, {"selectTrue", "true"}}, "praise"});
}

bool resting(const Board& b) {
    for (int i = 0; i < 6; ++i)
        if (!hasTint(b.boxes[i], i < 3 ? blue : pink) || b.boxes[i]["fields"]["status"] != "on") return false;
    return true;
}

}  // namespace

TEST(TwoPanelScenario, APuzzleSolvedWithWrongTapsFirst) {
    DriverClient d;
    ASSERT_GE(enterHome(d, 4), 0);  // game4-1, built as it is created
    Board b = board(d);
    ASSERT_EQ(b.boxes.size(), 6u);
    ASSERT_EQ(b.pictures.size(), 4u);  // two hands a panel
    int r1 = b.right(1), r2 = b.right(2), w1 = b.wrong(1), w2 = b.wrong(2);
    ASSERT_GE(r1, 0);
    ASSERT_GE(r2, 3);

    // Hidden until they grow in 1000 ms after the build: a tap does nothing.
    d.advance(500);
    tapBox(d, b, r1);
    Board early = board(d);
    EXPECT_TRUE(resting(early));
    EXPECT_EQ(early.boxes[r1]["alpha"], 0.0);

    d.advance(1000);  // t = 1500: grown
    d.clearEvents();
    double restX = b.boxes[w1]["x"];
    tapBox(d, b, w1);
    d.advance(50);
    Board now = board(d);
    EXPECT_TRUE(hasTint(now.boxes[w1], red));
    EXPECT_NEAR(now.boxes[w1]["x"].get<double>(), restX + 4, 1e-6);
    d.advance(200);
    EXPECT_NEAR(board(d).boxes[w1]["x"].get<double>(), restX, 1e-6);

    tapBox(d, b, r2);
    d.advance(100);
    now = board(d);
    EXPECT_TRUE(hasTint(now.boxes[r2], green));
    EXPECT_EQ(now.boxes[r2]["fields"]["status"], "off");
    EXPECT_NEAR(now.boxes[r2]["xScale"].get<double>(), 0.45, 1e-6);
    d.advance(100);
    EXPECT_NEAR(board(d).boxes[r2]["xScale"].get<double>(), 0.4, 1e-6);

    // Found again: its feedback again, counted once; a wrong tap in the found panel is wrong as ever.
    tapBox(d, b, r2);
    tapBox(d, b, w2);
    d.advance(300);
    now = board(d);
    EXPECT_TRUE(hasTint(now.boxes[r2], green));
    EXPECT_TRUE(hasTint(now.boxes[w2], red));
    EXPECT_EQ(now.boxes[r1]["alpha"], 1.0);  // not solved: nothing fades

    tapBox(d, b, r1);  // solves: a 300 ms fade, the next build at 500
    d.advance(150);
    now = board(d);
    EXPECT_NEAR(now.boxes[0]["alpha"].get<double>(), 0.5, 0.05);
    EXPECT_NEAR(now.pictures[0]["alpha"].get<double>(), 0.5, 0.05);
    EXPECT_NEAR(now.labels[0]["alpha"].get<double>(), 0.5, 0.05);
    // Closed during the fade and the wait: a wrong box stays as it was.
    int blueLeft = 3 - r1 - w1;  // the third box of panel 1
    tapBox(d, b, blueLeft);
    d.advance(349);
    EXPECT_TRUE(hasTint(board(d).boxes[blueLeft], blue));
    EXPECT_EQ(board(d).pictureIds(), b.pictureIds());

    d.advance(1);  // solve + 500: the next puzzle, hidden boxes back in their resting tints
    Board next = board(d);
    EXPECT_NE(next.pictureIds(), b.pictureIds());
    EXPECT_TRUE(resting(next));
    for (auto& box : next.boxes) EXPECT_EQ(box["alpha"], 0.0);
    d.advance(1000);
    for (auto& box : board(d).boxes) EXPECT_EQ(box["alpha"], 1.0);

    // Sounds and tags in order: nothing for the taps while hidden or closed.
    const std::string w = "wrongAnswerCount in game4-1", t = "trueAnswerCount in game4-1";
    std::vector<std::string> want = {"wrong", w, "true", t, "true", t, "wrong", w, "true", t,
                                     "tashvighAnswerCount in game4-1", "praise"};
    EXPECT_EQ(feedback(d), want);
    EXPECT_EQ(d.quit(), 0);
}

TEST(TwoPanelScenario, EachLevelFadesAndBuildsItsNextPuzzleAtItsDelay) {
    struct Case {
        std::string level;
        double scale, fade, delay;
        bool aboveCentre;
    } cases[] = {
        {"game1-7", 0.65, 250, 250, false}, {"game3-6", 0.65, 300, 500, false}, {"game4-1", 0.65, 300, 500, false},
        {"game2-4", 0.55, 250, 500, false}, {"game3-1", 0.55, 250, 500, false}, {"game6-2", 0.55, 0, 500, false},
        {"game4-4", 0.6, 300, 500, true},   {"game4-6", 0.55, 300, 500, true},  {"game5-6", 0.6, 250, 500, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        DriverClient d({"--start-scene", c.level, "--simulator"});
        d.advance(1500);
        Board b = board(d);
        ASSERT_EQ(b.boxes.size(), 6u);
        ASSERT_EQ(b.labels.size(), 6u);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(b.labels[i]["fields"]["num"], b.boxes[i]["fields"]["num"]);
        for (auto& p : b.pictures) {
            EXPECT_NEAR(p["xScale"].get<double>(), c.scale, 1e-9);
            double y = p["y"];
            if (c.aboveCentre)
                EXPECT_LT(y, 135);
            else
                EXPECT_DOUBLE_EQ(y, 135);
        }
        tapBox(d, b, b.right(1));
        tapBox(d, b, b.right(2));  // solved at 1500
        if (c.fade > 0) {
            // game1-7 builds just as its fade ends: look a millisecond before, at the last frame.
            double look = std::min(c.fade, c.delay - 1);
            d.advance(look);
            Board faded = board(d);
            for (auto* group : {&faded.boxes, &faded.pictures, &faded.labels, &faded.frames})
                for (auto& o : *group) EXPECT_LT(o["alpha"].get<double>(), look < c.fade ? 0.15 : 1e-9) << o["fields"].dump();
            d.advance(c.delay - look - 1);
        } else {
            d.advance(c.delay - 1);
            Board kept = board(d);
            EXPECT_TRUE(hasTint(kept.boxes[b.right(1)], green));
            EXPECT_TRUE(hasTint(kept.boxes[b.right(2)], green));
            for (auto& o : kept.boxes) EXPECT_EQ(o["alpha"], 1.0);
        }
        tapBox(d, b, b.wrong(1));  // closed until the next build
        Board before = board(d);
        EXPECT_EQ(before.pictureIds(), b.pictureIds());
        EXPECT_FALSE(hasTint(before.boxes[b.wrong(1)], red));
        d.advance(1);
        Board next = board(d);
        EXPECT_NE(next.pictureIds(), b.pictureIds());
        EXPECT_TRUE(resting(next));
        // The next puzzle plays: its right boxes found once they are shown.
        d.advance(1500);
        next = board(d);
        tapBox(d, next, next.right(1));
        tapBox(d, next, next.right(2));
        d.advance(c.delay);
        EXPECT_NE(board(d).pictureIds(), next.pictureIds());
        EXPECT_TRUE(d.prints().empty()) << d.prints().front();
        EXPECT_EQ(d.quit(), 0);
    }
}

TEST(TwoPanelScenario, EqualAnswersAreFoundOnceInEachPanel) {
    // game3-6 opens on its entry with two fingers on both sides.
    DriverClient d({"--start-scene", "game3-6", "--simulator"});
    d.advance(1500);
    Board b = board(d);
    ASSERT_EQ(b.answer(1), 2);
    ASSERT_EQ(b.answer(2), 2);
    int r1 = b.right(1), r2 = b.right(2);
    tapBox(d, b, r1);
    tapBox(d, b, r1);
    d.advance(400);
    Board now = board(d);
    EXPECT_EQ(now.boxes[r1]["fields"]["status"], "off");
    EXPECT_EQ(now.boxes[r2]["fields"]["status"], "on");
    EXPECT_EQ(now.boxes[r1]["alpha"], 1.0);  // the same box twice never solves
    tapBox(d, b, r2);
    d.advance(300);
    EXPECT_EQ(board(d).boxes[r2]["alpha"], 0.0);
    EXPECT_EQ(d.quit(), 0);
}

TEST(TwoPanelScenario, AGroupIsAnsweredWithTwoMoreInGame3_1) {
    DriverClient d({"--start-scene", "game3-1", "--simulator"});
    d.advance(1500);
    Board b = board(d);
    ASSERT_EQ(b.pictures[0]["image"], "game/1-5/1.png");
    ASSERT_EQ(b.answer(1), 3);
    int own = -1;
    for (int i = 0; i < 3; ++i)
        if (b.boxes[i]["fields"]["num"] == 1) own = i;
    ASSERT_GE(own, 0);
    tapBox(d, b, own);
    tapBox(d, b, b.right(1));
    Board now = board(d);
    EXPECT_TRUE(hasTint(now.boxes[own], red));
    EXPECT_TRUE(hasTint(now.boxes[b.right(1)], green));
    EXPECT_EQ(d.quit(), 0);
}

TEST(TwoPanelScenario, Game6_2BoxesRiseAndTakeTapsOnTheWayAndTheBoardStaysAfterTheSolve) {
    DriverClient d({"--start-scene", "game6-2", "--simulator"});
    d.advance(0);
    Board b = board(d);
    for (auto& box : b.boxes) EXPECT_GT(box["y"].get<double>(), 270);
    for (auto& f : b.frames) EXPECT_EQ(f["alpha"], 0.0);
    d.advance(750);
    for (auto& f : board(d).frames) EXPECT_EQ(f["alpha"], 1.0);  // grown in from 500
    d.advance(150);  // t = 900: rising
    Board rising = board(d);
    int r1 = rising.right(1);
    double y = rising.boxes[r1]["y"];
    EXPECT_GT(y, 230);
    EXPECT_LT(y, 270);
    tapBox(d, rising, r1);  // judged like a box at rest
    EXPECT_TRUE(hasTint(board(d).boxes[r1], green));
    // Each digit rides on its box.
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(rising.labels[i]["y"].get<double>(), rising.boxes[i]["y"].get<double>());
    d.advance(500);
    Board rest = board(d);
    tapBox(d, rest, rest.wrong(2));
    tapBox(d, rest, rest.right(2));  // solved at 1400
    d.advance(499);
    Board kept = board(d);
    EXPECT_TRUE(hasTint(kept.boxes[rest.wrong(2)], red));
    EXPECT_TRUE(hasTint(kept.boxes[r1], green));
    d.advance(1);
    Board next = board(d);
    EXPECT_TRUE(resting(next));
    for (auto& box : next.boxes) EXPECT_GT(box["y"].get<double>(), 270);
    for (auto& f : next.frames) EXPECT_EQ(f["alpha"], 0.0);
    // Six new digits, none left from the solved puzzle.
    int digits = 0;
    Json t = d.tree();
    for (auto& o : t["objects"])
        if (o.value("image", "").rfind("game/4-2/", 0) == 0) ++digits;
    EXPECT_EQ(digits, 6);
    EXPECT_EQ(d.quit(), 0);
}

TEST(TwoPanelScenario, Game4_6ShowsNoDigitOfTheLastPuzzleAndNewOnesOnlyWithTheBoxes) {
    DriverClient d({"--start-scene", "game4-6", "--simulator"});
    d.advance(1500);
    Board b = board(d);
    tapBox(d, b, b.right(1));
    tapBox(d, b, b.right(2));
    d.advance(500);
    std::vector<Json> digits;
    Json t = d.tree();
    for (auto& o : t["objects"])
        if (o.value("image", "").rfind("game/4-2/", 0) == 0) digits.push_back(o);
    ASSERT_EQ(digits.size(), 6u);
    for (auto& o : digits) {
        EXPECT_EQ(o["alpha"], 0.0);
        for (auto& old : b.labels) EXPECT_NE(o["id"], old["id"]);
    }
    d.advance(1000);
    Board next = board(d);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(next.labels[i]["alpha"], 1.0);
        EXPECT_EQ(next.labels[i]["image"], "game/4-2/" + next.boxes[i]["fields"]["num"].dump() + ".png");
    }
    EXPECT_EQ(d.quit(), 0);
}

TEST(TwoPanelScenario, TheHomeButtonDuringTheNextPuzzleWaitLeavesNothingBuilt) {
    DriverClient d({"--start-scene", "game4-1", "--simulator"});
    d.advance(1500);
    Board b = board(d);
    tapBox(d, b, b.right(1));
    tapBox(d, b, b.right(2));
    d.advance(100);
    expectHomeButtonEndsLevel(d, "game4-1", "box");
}

TEST(TwoPanelScenario, TheBackKeyMidPuzzleKeepsThePuzzleAsItWas) {
    DriverClient d({"--simulator"});
    ASSERT_GE(enterHome(d, 4), 0);
    d.advance(1500);
    Board b = board(d);
    tapBox(d, b, b.right(1));
    tapBox(d, b, b.wrong(2));
    d.advance(300);
    d.key("back");
    d.advance(3000);
    ASSERT_EQ(d.tree()["scene"], "gamemenu");
    d.clearEvents();
    ASSERT_TRUE(tapHouse(d, 4));
    d.advance(500);
    ASSERT_EQ(d.tree()["scene"], "game4-1");
    EXPECT_TRUE(d.eventsNamed("scene.create").empty());  // shown again, not made anew
    Board back = board(d);
    EXPECT_EQ(back.pictureIds(), b.pictureIds());
    EXPECT_TRUE(hasTint(back.boxes[b.right(1)], green));
    EXPECT_TRUE(hasTint(back.boxes[b.wrong(2)], red));
    EXPECT_EQ(back.boxes[b.right(1)]["fields"]["status"], "off");
    tapBox(d, back, b.right(2));  // the one box still to find solves it
    d.advance(300);
    EXPECT_EQ(board(d).boxes[0]["alpha"], 0.0);
    EXPECT_EQ(d.quit(), 0);
}
