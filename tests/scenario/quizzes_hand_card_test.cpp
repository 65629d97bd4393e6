// The hand-card levels seen from outside: a puzzle solved with wrong taps first, taps before the
// cards rise and after the solve, each level's quantity against its answer over many puzzles,
// game3-3's entry with two right cards, and leaving by the home button or the back key during
// the wait for the next puzzle.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/scenario/quizzes_hand_card_helpers.h"

using namespace pebble::test;
using namespace pebble::test::quiz;

namespace {

constexpr double cardRestY = 220;  // 50 above the bottom of the 480 x 270 content area

// The answer that what is on screen asks for, worked out as a child would.
int shownAnswer(DriverClient& d, const std::string& level) {
    if (level == "game1-4") {
        int n = 0;
        for (auto& o : named(d, "rowObject"))
            if (o["fields"]["shown"] == true) ++n;
        return n;
    }
    int sum = 0;
    for (auto& o : named(d, "quantity")) sum += o["fields"]["count"].get<int>();
    return level == "game2-6" ? sum + 1 : sum;
}

std::string signature(DriverClient& d) {
    std::string s;
    Json tree = d.tree();
    for (auto& o : tree["objects"]) {
        std::string name = o["fields"].value("name", "");
        if (name == "quantity" || name == "handCard" || (name == "rowObject" && o["fields"]["shown"] == true))
            s += o.value("image", "") + " ";
    }
    return s;
}

std::vector<std::uint64_t> ids(const std::vector<Json>& v) {
    std::vector<std::uint64_t> out;
    for (auto& o : v) out.push_back(o["id"]);
    return out;
}

}  // namespace

TEST(HandCardScenario, APuzzleSolvedWithWrongTapsFirst) {
    TempDir dir;
    DriverClient d(deviceArgs(dir));
    double built = toLevel(d, 2, 4);
    ASSERT_EQ(d.tree()["scene"], "game2-5");

    // Until they rise the cards lie below the screen, and a tap where they will rest finds nothing.
    d.advance(built + 700 - d.advance(0)["t"].get<double>());
    auto below = cards(d);
    ASSERT_EQ(below.size(), 4u);
    for (auto& c : below) EXPECT_GT(c["bounds"][1].get<double>(), 270) << c;
    d.clearEvents();
    d.tap(below[1]["x"].get<double>(), cardRestY);
    EXPECT_TRUE(feedback(d).empty());

    d.advance(700);  // settled 1300 ms after the build
    auto row = cards(d);
    std::vector<std::string> drawings;
    for (auto& c : row) {
        drawings.push_back(c["image"]);
        EXPECT_DOUBLE_EQ(c["y"].get<double>(), cardRestY);
        EXPECT_DOUBLE_EQ(c["xScale"].get<double>(), 0.45);
    }
    EXPECT_EQ(drawings, (std::vector<std::string>{"game/1-4/hand22.png", "game/1-4/hand1.png", "game/1-4/hand33.png",
                                                  "game/1-4/hand44.png"}));
    auto quantity = named(d, "quantity");
    ASSERT_EQ(quantity.size(), 1u);
    EXPECT_EQ(quantity[0]["image"], "game/1-5/1.png");
    auto frame = named(d, "pictureFrame");
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_DOUBLE_EQ(frame[0]["y"].get<double>(), quantity[0]["y"].get<double>());

    // Two quick wrong taps on the two-finger card: each wiggles it and is heard and logged.
    d.clearEvents();
    // Frames sample the swing 30 times a second: it leans the first way within its first 100 ms.
    tapAt(d, row[0]);
    d.advance(50);
    EXPECT_GT(cards(d)[0]["rotation"].get<double>(), 0);
    tapAt(d, row[0]);
    d.advance(100);
    EXPECT_GT(cards(d)[0]["rotation"].get<double>(), 10);
    d.advance(500);
    auto after = cards(d);
    EXPECT_NEAR(after[0]["rotation"].get<double>(), 0, 1e-6);
    EXPECT_DOUBLE_EQ(after[0]["x"].get<double>(), row[0]["x"].get<double>());
    EXPECT_TRUE(isWhite(after[0]));
    EXPECT_EQ(feedback(d), (std::vector<std::string>{"wrong", "wrongAnswerCount in game2-5", "wrong",
                                                     "wrongAnswerCount in game2-5"}));

    // The one-finger card: praise and a bounce, no tint and no effect sound.
    d.clearEvents();
    double solvedAt = d.advance(0)["t"];
    tapAt(d, row[1]);
    d.advance(100);
    EXPECT_GT(cards(d)[1]["xScale"].get<double>(), 0.48);
    // Closed now: neither the right card again nor a wrong one gives anything.
    tapAt(d, row[1]);
    tapAt(d, row[3]);
    d.advance(100);
    auto solved = cards(d);
    EXPECT_NEAR(solved[1]["xScale"].get<double>(), 0.45, 1e-6);
    EXPECT_NEAR(solved[3]["rotation"].get<double>(), 0, 1e-6);
    for (auto& c : solved) EXPECT_TRUE(isWhite(c));
    EXPECT_EQ(feedback(d), (std::vector<std::string>{"tashvighAnswerCount in game2-5", "praise"}));

    // 500 ms after the right tap the next puzzle is built once: new cards below the edge, the
    // picture and its frame above the top, none of the old cards left.
    d.advance(solvedAt + 499 - d.advance(0)["t"].get<double>());
    EXPECT_EQ(ids(cards(d)), ids(row));
    d.advance(1);
    auto next = cards(d);
    ASSERT_EQ(next.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NE(next[i]["id"], row[i]["id"]);
    for (auto& c : next) EXPECT_GT(c["bounds"][1].get<double>(), 270);
    auto q2 = named(d, "quantity");
    ASSERT_EQ(q2.size(), 1u);
    EXPECT_NE(q2[0]["image"], "game/1-5/1.png") << "entry 1 came twice";
    EXPECT_LT(q2[0]["bounds"][3].get<double>(), 0);
    EXPECT_LT(named(d, "pictureFrame")[0]["bounds"][3].get<double>(), 0);
    d.advance(1300);
    for (auto& c : cards(d)) EXPECT_DOUBLE_EQ(c["y"].get<double>(), cardRestY);
    EXPECT_DOUBLE_EQ(named(d, "pictureFrame")[0]["y"].get<double>(), named(d, "quantity")[0]["y"].get<double>());
    EXPECT_EQ(ids(cards(d)), ids(next));
    EXPECT_TRUE(errorPrints(d).empty());
}

TEST(HandCardScenario, EveryLevelShowsItsAnswerAndTakesOneRightCard) {
    struct Case {
        std::string level;
        std::string first;  // the pictures of the opening entry
    } cases[] = {
        {"game1-4", "game/1-4/item1.png game/1-4/item1.png game/1-4/item1.png "},
        {"game2-5", "game/1-5/1.png "},
        {"game2-6", "game/1-5/1.png "},
        {"game3-3", "game/1-5/22222.png game/1-5/11.png "},  // it opens on its last entry
        {"game4-5", "game/4-4/item11.png "},
    };
    const std::map<int, std::set<int>> slotsFor = {
        {1, {3}}, {2, {2, 4}}, {3, {2, 3, 4}}, {4, {1, 2, 4, 5}}, {5, {1, 2, 3, 4, 5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        DriverClient d({"--start-scene", c.level, "--simulator"});
        std::string sig = signature(d);
        EXPECT_EQ(sig.substr(0, c.first.size()), c.first);
        bool sawTwoRight = false;
        for (int puzzle = 0; puzzle < 14; ++puzzle) {
            SCOPED_TRACE("puzzle " + std::to_string(puzzle + 1));
            if (c.level == "game1-4") {
                // The shown slots pop in 500 ms after the build; the hidden ones never show.
                d.advance(400);
                for (auto& o : named(d, "rowObject")) EXPECT_EQ(o["alpha"], 0.0);
                d.advance(700);
                std::set<int> shown;
                for (auto& o : named(d, "rowObject")) {
                    bool on = o["fields"]["shown"] == true;
                    EXPECT_EQ(o["alpha"].get<double>(), on ? 1.0 : 0.0);
                    if (on) shown.insert(o["fields"]["slot"].get<int>());
                }
                EXPECT_EQ(shown, slotsFor.at(static_cast<int>(shown.size())));
                d.advance(300);
            } else {
                d.advance(1400);
            }
            int answer = shownAnswer(d, c.level);
            auto row = cards(d);
            ASSERT_EQ(row.size(), 4u);
            std::vector<std::size_t> right, wrong;
            for (std::size_t i = 0; i < 4; ++i)
                (row[i]["fields"]["count"] == std::to_string(answer) ? right : wrong).push_back(i);
            ASSERT_FALSE(right.empty()) << "no card shows " << answer;
            if (right.size() == 2) {
                EXPECT_EQ(c.level, "game3-3");
                sawTwoRight = true;
            } else {
                EXPECT_EQ(right.size(), 1u);
            }
            tapAt(d, row[wrong.front()]);
            d.advance(600);
            EXPECT_EQ(signature(d), sig) << "a wrong card changed the puzzle";
            tapAt(d, row[right.front()]);
            if (right.size() == 2) {
                // The other right card is closed with the rest.
                d.advance(50);
                tapAt(d, row[right.back()]);
                d.advance(100);
                auto now = cards(d);
                EXPECT_NEAR(now[right.back()]["xScale"].get<double>(), 0.45, 1e-6) << "it bounced";
                d.advance(350);
            } else {
                d.advance(500);
            }
            std::string next = signature(d);
            EXPECT_NE(next, sig) << "the same entry twice in a row";
            EXPECT_NE(ids(cards(d)), ids(row));
            sig = next;
        }
        if (c.level == "game3-3") {
            EXPECT_TRUE(sawTwoRight) << "entry 3 never came";
        }
        EXPECT_TRUE(errorPrints(d).empty());
    }
}

TEST(HandCardScenario, TheHomeButtonDuringTheWaitBuildsNothingMore) {
    DriverClient d({"--start-scene", "game4-5", "--simulator"});
    d.advance(1400);
    auto row = cards(d);
    ASSERT_EQ(row.size(), 4u);
    tapAt(d, row[3]);  // entry 1 shows four things: hand44
    d.advance(200);
    auto home = d.find("type", "home");
    ASSERT_FALSE(home.is_null());
    d.clearEvents();
    d.tap(home["x"].get<double>(), home["y"].get<double>());
    d.advance(2000);
    EXPECT_EQ(d.tree()["scene"], "gamemenu");
    bool destroyed = false;
    for (auto& e : d.events) {
        if (e["ev"] == "scene.destroy" && e["name"] == "game4-5") destroyed = true;
        EXPECT_FALSE(e["ev"] == "scene.create" && e["name"] == "game4-5") << e;
    }
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(named(d, "handCard").empty());
}

TEST(HandCardScenario, TheBackKeyDuringTheWaitLeavesTheLevelToBuildItsNextPuzzle) {
    TempDir dir;
    DriverClient d(deviceArgs(dir));
    toLevel(d, 2, 5);
    d.advance(1400);
    auto row = cards(d);
    ASSERT_EQ(row.size(), 4u);
    tapAt(d, row[0]);  // entry 1: one thing, and one more is two
    d.advance(100);
    d.key("back");
    d.advance(1500);
    ASSERT_EQ(d.tree()["scene"], "gamemenu");
    // Back through home 2 to its last level, which comes back as it was left, a new puzzle in it.
    d.clearEvents();
    ASSERT_TRUE(tapHouse(d, 2, 20));
    d.advance(300);
    for (int i = 0; i < 5; ++i) {
        d.advance(600);
        tapNamed(d, "next_button");
    }
    d.advance(600);
    ASSERT_EQ(d.tree()["scene"], "game2-6");
    for (auto& e : d.events) EXPECT_FALSE(e["ev"] == "scene.create" && e["name"] == "game2-6") << e;
    auto now = cards(d);
    ASSERT_EQ(now.size(), 4u);
    EXPECT_NE(now[0]["id"], row[0]["id"]);
    for (auto& c : now) EXPECT_DOUBLE_EQ(c["y"].get<double>(), cardRestY);
    EXPECT_NE(named(d, "quantity")[0]["image"], "game/1-5/1.png");
}
