// The one-panel number pick (game5-2) seen from outside: wrong boxes then the right one with
// their tints, sounds and tags, the closed row after the solve, the next build that clears the
// tints and sends the row below the edge, a tap on a digit, and the home button during the wait.
#include <gtest/gtest.h>

#include "tests/scenario/quizzes_hand_card_helpers.h"

using namespace pebble::test;
using namespace pebble::test::quiz;

namespace {

const Rgb blue{0, 168.0 / 255, 236.0 / 255}, green{0, 1, 0}, red{1, 0, 0};

std::vector<Json> boxes(DriverClient& d) { return sortedBy(named(d, "box"), "slot"); }

int groupCount(DriverClient& d) {
    auto g = named(d, "groupPicture");
    return g.empty() ? -1 : g[0]["fields"]["count"].get<int>();
}

std::size_t boxNumbered(const std::vector<Json>& b, int n) {
    for (std::size_t i = 0; i < b.size(); ++i)
        if (b[i]["fields"]["num"] == n) return i;
    return b.size();
}

}  // namespace

TEST(OnePanelScenario, WrongBoxesThenTheRightOne) {
    TempDir dir;
    DriverClient d(deviceArgs(dir));
    double built = toLevel(d, 5, 1);
    ASSERT_EQ(d.tree()["scene"], "game5-2");

    // Entry 1: two things over the numbers 1, 2, 4, 3, 5; the picture grows in from 500 ms.
    d.advance(built + 400 - d.advance(0)["t"].get<double>());
    EXPECT_EQ(named(d, "groupPicture")[0]["alpha"], 0.0);
    d.advance(1000);  // 1400 ms after the build: everything in place
    auto b = boxes(d);
    ASSERT_EQ(b.size(), 5u);
    std::vector<int> nums;
    for (auto& x : b) nums.push_back(x["fields"]["num"]);
    EXPECT_EQ(nums, (std::vector<int>{1, 2, 4, 3, 5}));
    EXPECT_EQ(groupCount(d), 2);
    EXPECT_EQ(named(d, "groupPicture")[0]["image"], "game/1-5/22.png");
    auto digits = sortedBy(named(d, "countDigit"), "num");
    ASSERT_EQ(digits.size(), 5u);
    for (auto& dg : digits) {
        std::size_t i = boxNumbered(b, dg["fields"]["num"].get<int>());
        ASSERT_LT(i, b.size());
        EXPECT_DOUBLE_EQ(dg["x"].get<double>(), b[i]["x"].get<double>());
        EXPECT_DOUBLE_EQ(dg["y"].get<double>(), b[i]["y"].get<double>());
    }
    for (auto& x : b) EXPECT_TRUE(hasTint(x, blue));

    // The box of five is wrong, tapped twice: heard and logged each time, red, not shaken.
    std::size_t five = boxNumbered(b, 5), one = boxNumbered(b, 1), right = boxNumbered(b, 3);
    d.clearEvents();
    tapAt(d, b[five]);
    d.advance(50);
    tapAt(d, b[five]);
    d.advance(200);
    tapAt(d, b[one]);
    d.advance(50);
    auto now = boxes(d);
    EXPECT_TRUE(hasTint(now[five], red));
    EXPECT_TRUE(hasTint(now[one], red));
    EXPECT_DOUBLE_EQ(now[five]["x"].get<double>(), b[five]["x"].get<double>());
    EXPECT_EQ(feedback(d), (std::vector<std::string>{"wrong", "wrongAnswerCount in game5-2", "wrong",
                                                     "wrongAnswerCount in game5-2", "wrong",
                                                     "wrongAnswerCount in game5-2"}));

    // The right box, tapped on its digit: praise, green, a bounce; the row is closed.
    d.clearEvents();
    double solvedAt = d.advance(0)["t"];
    tapAt(d, digits[2]);
    d.advance(100);
    now = boxes(d);
    EXPECT_TRUE(hasTint(now[right], green));
    EXPECT_GT(now[right]["xScale"].get<double>(), 0.43);
    for (auto& x : now) EXPECT_EQ(x["fields"]["status"], "off");
    tapAt(d, b[right]);
    tapAt(d, b[five]);
    d.advance(200);
    now = boxes(d);
    EXPECT_NEAR(now[right]["xScale"].get<double>(), 0.4, 1e-6);
    EXPECT_TRUE(hasTint(now[five], red));
    EXPECT_TRUE(hasTint(now[right], green));
    EXPECT_EQ(feedback(d), (std::vector<std::string>{"tashvighAnswerCount in game5-2", "praise"}));

    // The next build, 500 ms after the right tap: all blue and open again, below the edge.
    d.advance(solvedAt + 500 - d.advance(0)["t"].get<double>());
    now = boxes(d);
    for (auto& x : now) {
        EXPECT_TRUE(hasTint(x, blue));
        EXPECT_EQ(x["fields"]["status"], "on");
        EXPECT_GT(x["bounds"][1].get<double>(), 270);
    }
    EXPECT_EQ(named(d, "groupPicture")[0]["alpha"], 0.0);
    EXPECT_NE(named(d, "groupPicture")[0]["image"], "game/1-5/22.png") << "entry 1 came twice";
    d.advance(1300);
    int d2 = groupCount(d);
    now = boxes(d);
    std::size_t r2 = boxNumbered(now, 5 - d2);
    ASSERT_LT(r2, now.size());
    for (auto& x : now) EXPECT_DOUBLE_EQ(x["y"].get<double>(), b[0]["y"].get<double>());
    d.clearEvents();
    tapAt(d, now[r2]);
    d.advance(10);
    EXPECT_EQ(feedback(d), (std::vector<std::string>{"tashvighAnswerCount in game5-2", "praise"}));
    EXPECT_TRUE(errorPrints(d).empty());
}

TEST(OnePanelScenario, TheRightBoxMakesFiveInEveryPuzzleAndFiveIsNeverRight) {
    DriverClient d({"--start-scene", "game5-2", "--simulator"});
    std::string last;
    for (int puzzle = 0; puzzle < 16; ++puzzle) {
        SCOPED_TRACE("puzzle " + std::to_string(puzzle + 1));
        d.advance(1400);
        std::string image = named(d, "groupPicture")[0]["image"];
        EXPECT_NE(image, last);
        last = image;
        auto b = boxes(d);
        int count = groupCount(d);
        ASSERT_GE(count, 1);
        ASSERT_LE(count, 4);
        tapAt(d, b[boxNumbered(b, 5)]);
        d.advance(10);
        EXPECT_EQ(boxes(d)[boxNumbered(b, 5)]["fields"]["status"], "on");
        std::size_t right = boxNumbered(b, 5 - count);
        tapAt(d, b[right]);
        d.advance(10);
        EXPECT_TRUE(hasTint(boxes(d)[right], green));
        d.advance(490);
    }
}

TEST(OnePanelScenario, TheHomeButtonDuringTheWaitBuildsNothingMore) {
    DriverClient d({"--start-scene", "game5-2", "--simulator"});
    d.advance(1400);
    auto b = boxes(d);
    tapAt(d, b[boxNumbered(b, 3)]);
    d.advance(100);
    auto home = d.find("type", "home");
    ASSERT_FALSE(home.is_null());
    d.clearEvents();
    d.tap(home["x"].get<double>(), home["y"].get<double>());
    d.advance(2000);
    EXPECT_EQ(d.tree()["scene"], "gamemenu");
    for (auto& e : d.events) EXPECT_FALSE(e["ev"] == "scene.create" && e["name"] == "game5-2") << e;
    EXPECT_TRUE(named(d, "countDigit").empty());
}
