// The pattern choice level seen from outside: the rise from below, wrong options warned, shaken
// and tinted for 500 ms each, the right one praised and the next puzzle 500 ms after it, taps
// while closed, the home button during the wait, and 200 puzzles by a child who guesses first.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {

const Rgb white{1, 1, 1}, green{0, 1, 0}, red{1, 0, 0};

struct Board {
    std::vector<Json> options = std::vector<Json>(3);  // by num
    std::vector<std::string> strip = std::vector<std::string>(6);
    std::vector<std::vector<std::string>> optionColours =
        std::vector<std::vector<std::string>>(3, std::vector<std::string>(3));
    std::vector<std::uint64_t> squareIds;
    Json stripFrame;

    // Worked out from what the squares show: the option whose colours are the strip's first three.
    int right() const {
        for (int n = 0; n < 3; ++n)
            if (optionColours[n] == std::vector<std::string>(strip.begin(), strip.begin() + 3)) return n + 1;
        return 0;
    }
    int wrong() const { return right() == 1 ? 2 : 1; }
};

Board board(DriverClient& d) {
    Board b;
    Json t = d.tree();
    for (auto& o : t["objects"]) {
        std::string name = o["fields"].value("name", "");
        const Json& f = o["fields"];
        if (name == "option") b.options[f["num"].get<int>() - 1] = o;
        if (name == "strip") b.stripFrame = o;
        if (name == "stripSquare") {
            b.strip[f["cell"].get<int>() - 1] = f["color"];
            b.squareIds.push_back(o["id"]);
        }
        if (name == "optionSquare") {
            b.optionColours[f["option"].get<int>() - 1][f["cell"].get<int>() - 1] = f["color"];
            b.squareIds.push_back(o["id"]);
        }
    }
    return b;
}

void tapOption(DriverClient& d, const Board& b, int n) { d.tap(b.options[n - 1]["x"], b.options[n - 1]["y"]); }

// The narrator's praise and warnings as "clip", with the tags.
std::vector<std::string> feedback(const DriverClient& d) { return heardAndLogged(d, {{}, "clip"}); }

}  // namespace

TEST(PatternChoiceScenario, APuzzleSolvedWithWrongTapsFirst) {
    DriverClient d({"--epoch", "1700000000"});
    ASSERT_TRUE(enterLevel(d, 5, 3));
    // Entry 1 stands: the strip and the options rose long ago.
    Board b = board(d);
    EXPECT_EQ(b.strip, (std::vector<std::string>{"red", "green", "yellow", "red", "green", "yellow"}));
    ASSERT_EQ(b.right(), 1);
    for (auto& o : b.options) EXPECT_LT(o["y"].get<double>(), 270);
    EXPECT_GT(b.options[0]["y"].get<double>(), b.stripFrame["y"].get<double>());
    d.clearEvents();

    // Two wrong taps on one option 300 ms apart: warned twice, white 500 ms after the first.
    double restX = b.options[1]["x"];
    tapOption(d, b, 2);
    d.advance(50);
    Board now = board(d);
    EXPECT_TRUE(hasTint(now.options[1], red));
    EXPECT_NEAR(now.options[1]["x"].get<double>(), restX + 4, 1e-6);
    d.advance(250);
    tapOption(d, b, 2);
    d.advance(199);
    EXPECT_TRUE(hasTint(board(d).options[1], red));
    d.advance(1);  // 500 after the first
    EXPECT_TRUE(hasTint(board(d).options[1], white));
    d.advance(300);
    now = board(d);
    EXPECT_TRUE(hasTint(now.options[1], white));
    EXPECT_NEAR(now.options[1]["x"].get<double>(), restX, 1e-6);

    // A tap on one of an option's squares chooses it; wrong then right at once.
    tapOption(d, b, 3);
    d.advance(10);
    const Json sq = d.find("option", 1);
    ASSERT_TRUE(sq.is_object());
    d.tap(sq["x"], sq["y"]);
    d.advance(100);
    now = board(d);
    EXPECT_TRUE(hasTint(now.options[0], green));
    EXPECT_NEAR(now.options[0]["xScale"].get<double>(), 0.4, 1e-6);
    EXPECT_TRUE(hasTint(now.options[2], red));
    // Closed: taps on any option change nothing.
    tapOption(d, b, 2);
    d.advance(100);
    EXPECT_NEAR(board(d).options[0]["xScale"].get<double>(), 0.36, 1e-6);
    d.advance(290);  // 500 after the wrong tap
    now = board(d);
    EXPECT_TRUE(hasTint(now.options[2], white));
    EXPECT_TRUE(hasTint(now.options[1], white));
    EXPECT_TRUE(hasTint(now.options[0], green));
    EXPECT_EQ(now.squareIds, b.squareIds);
    d.advance(10);  // 500 after the right tap: the next puzzle, below the screen, every frame white
    Board next = board(d);
    EXPECT_NE(next.squareIds, b.squareIds);
    EXPECT_NE(next.strip, b.strip);
    for (auto& o : next.options) {
        EXPECT_TRUE(hasTint(o, white));
        EXPECT_GT(o["bounds"][1].get<double>(), 270.0);
    }
    // Below the screen for 800 ms: a tap on an option's place does nothing.
    d.advance(400);
    tapOption(d, b, next.wrong());
    d.advance(1000);
    next = board(d);
    for (auto& o : next.options) EXPECT_TRUE(hasTint(o, white));
    EXPECT_NEAR(next.options[0]["y"].get<double>(), b.options[0]["y"].get<double>(), 1e-6);

    const std::string warn = "tanbihAnswerCount in game5-3";
    std::vector<std::string> want = {warn, "clip", warn, "clip", warn, "clip", "tashvighAnswerCount in game5-3", "clip"};
    EXPECT_EQ(feedback(d), want);
    EXPECT_TRUE(d.prints().empty()) << d.prints().front();
    EXPECT_EQ(d.quit(), 0);
}

TEST(PatternChoiceScenario, TheHomeButtonDuringTheNextPuzzleWaitBuildsNothing) {
    DriverClient d({"--start-scene", "game5-3", "--simulator"});
    d.advance(1500);
    Board b = board(d);
    tapOption(d, b, b.right());
    d.advance(100);
    d.clearEvents();
    expectHomeButtonEndsLevel(d, "game5-3", "stripSquare");
}

TEST(PatternChoiceScenario, Soak200Puzzles) {
    auto start = std::chrono::steady_clock::now();
    DriverClient d;  // through the menus, so that the praise and the warnings are heard
    ASSERT_TRUE(enterLevel(d, 5, 3));
    d.clearEvents();
    std::mt19937 rng(11);
    std::vector<std::string> last;
    int wrongTaps = 0;
    for (int p = 0; p < 200; ++p) {
        Board b = board(d);
        ASSERT_GE(b.right(), 1) << "puzzle " << p;
        EXPECT_NE(b.strip, last);
        last = b.strip;
        int n = static_cast<int>(rng() % 3);
        for (int k = 0; k < n; ++k) {
            int o = 1 + static_cast<int>(rng() % 3);
            if (o == b.right()) continue;
            tapOption(d, b, o);
            ++wrongTaps;
            d.advance(30);
        }
        tapOption(d, b, b.right());
        tapOption(d, b, b.right());  // closed: no second praise
        d.advance(1900);  // built at 500, risen by 1800
    }
    int praises = 0;
    for (auto& e : d.eventsNamed("audio.play")) praises += isSpokenFeedback(e);
    EXPECT_EQ(praises, 200 + wrongTaps);
    EXPECT_TRUE(d.prints().empty()) << d.prints().front();
    EXPECT_EQ(d.quit(), 0);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("[soak] game5-3: 200 puzzles, %d wrong taps, %lld ms\n", wrongTaps, static_cast<long long>(ms.count()));
}
