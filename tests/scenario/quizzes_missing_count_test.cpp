// The missing-count level (game5-4) seen from outside: the two rows growing in, hidden places that
// never show, a wrong card answered with the warning, the right card with praise, a right tap
// while the rows still grow, and the home button during the wait.
#include <gtest/gtest.h>

#include "tests/scenario/quizzes_hand_card_helpers.h"

using namespace pebble::test;
using namespace pebble::test::quiz;

namespace {

int emptyPlaces(DriverClient& d) {
    int n = 0;
    for (auto& o : named(d, "lowerRow"))
        if (o["fields"]["shown"] == false) ++n;
    return n;
}

std::size_t cardOf(const std::vector<Json>& row, int count) {
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i]["fields"]["count"] == std::to_string(count)) return i;
    return row.size();
}

}  // namespace

TEST(MissingCountScenario, AWrongCardIsWarnedAndTheRightOnePraised) {
    TempDir dir;
    DriverClient d(deviceArgs(dir));
    double built = toLevel(d, 5, 3);
    ASSERT_EQ(d.tree()["scene"], "game5-4");

    // The upper row grows from the left, the lower from the right, both from 800 ms; the hidden
    // places of the lower row stay hidden all the while.
    d.advance(built + 900 - d.advance(0)["t"].get<double>());
    auto upper = sortedBy(named(d, "upperRow"), "place");
    auto lower = sortedBy(named(d, "lowerRow"), "place");
    ASSERT_EQ(upper.size(), 5u);
    ASSERT_EQ(lower.size(), 5u);
    EXPECT_GT(upper[0]["xScale"].get<double>(), 0.01);
    EXPECT_LT(upper[4]["xScale"].get<double>(), 0.01);
    EXPECT_GT(lower[4]["xScale"].get<double>(), 0.01);
    EXPECT_LT(lower[0]["xScale"].get<double>(), 0.01);
    for (int t = 0; t < 5; ++t) {
        for (auto& o : named(d, "lowerRow")) {
            bool hidden = o["fields"]["shown"] == false;
            EXPECT_FALSE(hidden && o["visible"].get<bool>() && o["alpha"] > 0) << o;
        }
        d.advance(200);
    }
    for (auto& o : named(d, "upperRow")) EXPECT_NEAR(o["xScale"].get<double>(), 0.4, 1e-6);
    // Entry 1: three of five shown, the rightmost three.
    EXPECT_EQ(emptyPlaces(d), 2);

    auto row = cards(d);
    ASSERT_EQ(row.size(), 4u);
    std::size_t right = cardOf(row, 2), wrong = cardOf(row, 4);
    d.clearEvents();
    tapAt(d, row[wrong]);
    d.advance(100);
    EXPECT_GT(cards(d)[wrong]["rotation"].get<double>(), 0);
    tapAt(d, row[wrong]);
    d.advance(600);
    EXPECT_NEAR(cards(d)[wrong]["rotation"].get<double>(), 0, 1e-6);
    EXPECT_EQ(feedback(d), (std::vector<std::string>{"tanbihAnswerCount in game5-4", "warning",
                                                     "tanbihAnswerCount in game5-4", "warning"}));

    d.clearEvents();
    tapAt(d, row[right]);
    d.advance(100);
    tapAt(d, row[right]);
    tapAt(d, row[wrong]);
    d.advance(100);
    EXPECT_NEAR(cards(d)[wrong]["rotation"].get<double>(), 0, 1e-6);
    EXPECT_EQ(feedback(d), (std::vector<std::string>{"tashvighAnswerCount in game5-4", "praise"}));
    d.advance(300);
    auto next = cards(d);
    ASSERT_EQ(next.size(), 4u);
    EXPECT_NE(next[0]["id"], row[0]["id"]);
    EXPECT_TRUE(errorPrints(d).empty());
}

TEST(MissingCountScenario, ARightTapWhileTheRowsGrowIsJudgedAndTheirEntranceEndsWithThem) {
    DriverClient d({"--start-scene", "game5-4", "--simulator"});
    for (int puzzle = 0; puzzle < 12; ++puzzle) {
        SCOPED_TRACE("puzzle " + std::to_string(puzzle + 1));
        d.advance(900);  // the cards are rising, the rows still growing
        auto row = cards(d);
        ASSERT_EQ(row.size(), 4u);
        int answer = emptyPlaces(d);
        // The cards of 1 to 4 only, one of them right.
        int rightCards = 0;
        for (auto& c : row) {
            int n = std::stoi(c["fields"]["count"].get<std::string>());
            EXPECT_LE(n, 4);
            rightCards += n == answer ? 1 : 0;
        }
        EXPECT_EQ(rightCards, 1);
        std::uint64_t oldUpper = named(d, "upperRow")[0]["id"];
        tapAt(d, row[cardOf(row, answer)]);
        d.advance(500);
        // The next puzzle starts its own rows small; nothing of the old ones is left.
        auto upper = named(d, "upperRow");
        ASSERT_EQ(upper.size(), 5u);
        for (auto& o : upper) {
            EXPECT_NE(o["id"], oldUpper);
            EXPECT_LT(o["xScale"].get<double>(), 0.01);
        }
        EXPECT_EQ(named(d, "lowerRow").size(), 5u);
        d.advance(1900);  // both rows complete 1800 ms after the build
        for (auto& o : named(d, "upperRow")) EXPECT_NEAR(o["xScale"].get<double>(), 0.4, 1e-6);
        // Solve it at rest, so the loop goes on from a fresh build.
        auto r2 = cards(d);
        tapAt(d, r2[cardOf(r2, emptyPlaces(d))]);
        d.advance(500);
    }
}

TEST(MissingCountScenario, TheHomeButtonDuringTheWaitBuildsNothingMore) {
    DriverClient d({"--start-scene", "game5-4", "--simulator"});
    d.advance(1900);
    auto row = cards(d);
    tapAt(d, row[cardOf(row, emptyPlaces(d))]);
    d.advance(100);
    auto home = d.find("type", "home");
    ASSERT_FALSE(home.is_null());
    d.clearEvents();
    d.tap(home["x"].get<double>(), home["y"].get<double>());
    d.advance(2000);
    EXPECT_EQ(d.tree()["scene"], "gamemenu");
    for (auto& e : d.events) EXPECT_FALSE(e["ev"] == "scene.create" && e["name"] == "game5-4") << e;
    EXPECT_TRUE(named(d, "upperRow").empty());
}
