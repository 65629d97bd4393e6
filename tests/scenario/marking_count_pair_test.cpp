// The count pair levels seen from outside: a puzzle paired with wrong pairs first (sounds and tags
// in order), each level's tap feedback, the hidden cards of the pop-in wait, the next build at its
// delay, the home button during that wait, and 200 puzzles a level by a child who guesses first.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {

struct Cards {
    std::vector<Json> cards, pictures;  // in card order, side 1 first

    int count(int i) const { return cards[i]["fields"]["count"]; }
    int side(int i) const { return cards[i]["fields"]["type"]; }
    bool shown(int i) const { return cards[i]["alpha"].get<double>() == 1.0; }
    int perSide() const { return static_cast<int>(cards.size() / 2); }
    // A shown card of the other side with the same count, or -1.
    int partner(int i) const {
        for (int j = 0; j < static_cast<int>(cards.size()); ++j)
            if (side(j) != side(i) && shown(j) && count(j) == count(i)) return j;
        return -1;
    }
    // A shown card of the other side with another count, or -1.
    int mismatch(int i) const {
        for (int j = 0; j < static_cast<int>(cards.size()); ++j)
            if (side(j) != side(i) && shown(j) && count(j) != count(i)) return j;
        return -1;
    }
    std::vector<std::uint64_t> pictureIds() const {
        std::vector<std::uint64_t> out;
        for (auto& p : pictures) out.push_back(p["id"]);
        return out;
    }
    std::vector<std::string> pictureFiles() const {
        std::vector<std::string> out;
        for (auto& p : pictures) out.push_back(p["image"]);
        return out;
    }
};

Cards cards(DriverClient& d) {
    Cards c;
    Json t = d.tree();
    for (auto& o : t["objects"]) {
        std::string name = o["fields"].value("name", "");
        if (name == "pairCard") c.cards.push_back(o);
        if (name == "pairPicture") c.pictures.push_back(o);
    }
    auto byId = [](const Json& a, const Json& b) { return a["fields"]["id"] < b["fields"]["id"]; };
    std::sort(c.cards.begin(), c.cards.end(), byId);
    std::sort(c.pictures.begin(), c.pictures.end(), byId);
    return c;
}

void tapCard(DriverClient& d, const Cards& c, int i) { d.tap(c.cards[i]["x"], c.cards[i]["y"]); }

double scaleOf(const Json& o) { return o["xScale"]; }

// The effects, the narrator's praise, the effects channel's stops and the tags, as words in order.
std::vector<std::string> feedback(const DriverClient& d) {
    return heardAndLogged(
        d, {{{"selectPublic", "select"}, {"selectWrong", "wrong"}, {"selectTrue", "true"}}, "praise", "stop"});
}

}  // namespace

TEST(CountPairScenario, Game15PairedWithWrongPairsFirst) {
    DriverClient d({"--epoch", "1700000000"});
    ASSERT_TRUE(enterLevel(d, 1, 5));
    d.advance(1000);
    Cards c = cards(d);
    ASSERT_EQ(c.cards.size(), 8u);
    ASSERT_EQ(c.pictures.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(c.shown(i));
        EXPECT_EQ(c.pictures[i]["fields"]["count"], c.count(i));
        EXPECT_NEAR(scaleOf(c.cards[i]), 0.35, 1e-9);
        EXPECT_NEAR(scaleOf(c.pictures[i]), 0.3, 1e-9);
    }
    d.clearEvents();

    // The selected card tapped again: wrong. A pulse, no lasting mark.
    tapCard(d, c, 0);
    d.advance(100);
    EXPECT_NEAR(scaleOf(cards(d).cards[0]), 0.4, 1e-6);
    EXPECT_NEAR(scaleOf(cards(d).pictures[0]), 0.35, 1e-6);
    d.advance(100);
    EXPECT_NEAR(scaleOf(cards(d).cards[0]), 0.35, 1e-6);
    tapCard(d, c, 0);
    // Two of the top row, then a mismatch across.
    tapCard(d, c, 1);
    tapCard(d, c, 2);
    tapCard(d, c, 0);
    tapCard(d, c, c.mismatch(0));
    d.advance(300);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(cards(d).shown(i));

    // Four right pairs, a wrong one between the second and the third.
    for (int k = 0; k < 4; ++k) {
        Cards now = cards(d);
        int a = 4 + k, b = now.partner(a);
        ASSERT_GE(b, 0);
        tapCard(d, now, a);
        tapCard(d, now, b);
        d.advance(50);
        now = cards(d);
        EXPECT_FALSE(now.shown(a));
        EXPECT_FALSE(now.shown(b));
        EXPECT_EQ(now.pictures[a]["alpha"], 0.0);
        if (k == 1) {
            int x = 6, y = now.mismatch(6);
            tapCard(d, now, x);
            tapCard(d, now, y);
        }
        if (k < 3) d.advance(250);
    }
    // Solved: hidden cards take no taps; the next build 500 ms after the last pair.
    tapCard(d, c, 0);
    d.advance(449);
    EXPECT_EQ(cards(d).pictureIds(), c.pictureIds());
    d.advance(1);
    Cards next = cards(d);
    EXPECT_NE(next.pictureIds(), c.pictureIds());
    EXPECT_NE(next.pictureFiles(), c.pictureFiles()) << "never the entry just played";
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(next.shown(i));

    const std::string w = "wrongAnswerCount in game1-5", t = "trueAnswerCount in game1-5";
    std::vector<std::string> want = {"stop", "select", "wrong", w, "stop", "select", "wrong", w,
                                     "stop", "select", "wrong", w};
    for (int k = 0; k < 4; ++k) {
        want.insert(want.end(), {"stop", "select", "true", t});
        if (k == 1) want.insert(want.end(), {"stop", "select", "wrong", w});
    }
    want.push_back("tashvighAnswerCount in game1-5");
    want.push_back("praise");
    EXPECT_EQ(feedback(d), want);
    EXPECT_TRUE(d.prints().empty()) << d.prints().front();
    EXPECT_EQ(d.quit(), 0);
}

TEST(CountPairScenario, Game23EnlargesTheSelectionAndPopsInAfter800) {
    DriverClient d({"--start-scene", "game2-3", "--simulator"});
    d.advance(1);
    Cards c = cards(d);
    ASSERT_EQ(c.cards.size(), 18u);
    EXPECT_TRUE(d.find("name", "divider").is_object());
    // Hidden until 800 ms: a tap on a card's place does nothing.
    d.advance(499);
    tapCard(d, c, 0);
    d.advance(100);
    for (int i = 0; i < 18; ++i) EXPECT_FALSE(cards(d).shown(i));
    d.advance(1000);
    c = cards(d);
    for (int i = 0; i < 18; ++i) {
        EXPECT_TRUE(c.shown(i));
        EXPECT_NEAR(scaleOf(c.cards[i]), 0.3, 1e-9);
        EXPECT_NEAR(scaleOf(c.pictures[i]), 0.23, 1e-9);
    }
    // One card enlarged after a first tap, none after a wrong pair (same side).
    tapCard(d, c, 4);
    d.advance(150);
    Cards now = cards(d);
    int enlarged = 0;
    for (int i = 0; i < 18; ++i) enlarged += scaleOf(now.cards[i]) > 0.31;
    EXPECT_EQ(enlarged, 1);
    EXPECT_NEAR(scaleOf(now.cards[4]), 0.34, 1e-6);
    EXPECT_NEAR(scaleOf(now.pictures[4]), 0.3, 1e-6);
    tapCard(d, c, 5);
    d.advance(150);
    now = cards(d);
    for (int i = 0; i < 18; ++i) EXPECT_NEAR(scaleOf(now.cards[i]), 0.3, 1e-9);
    // Tapped again within the enlargement: wrong, and it ends at its base all the same.
    tapCard(d, c, 2);
    d.advance(40);
    tapCard(d, c, 2);
    d.advance(200);
    EXPECT_NEAR(scaleOf(cards(d).cards[2]), 0.3, 1e-9);

    // Nine right pairs solve; a side-2 card whose count the side holds twice may go with either.
    for (int k = 0; k < 9; ++k) {
        now = cards(d);
        int a = -1;
        for (int i = 9; i < 18 && a < 0; ++i)
            if (now.shown(i)) a = i;
        ASSERT_GE(a, 0);
        tapCard(d, now, a);
        tapCard(d, now, now.partner(a));
        if (k < 8) d.advance(20);
    }
    now = cards(d);
    for (int i = 0; i < 18; ++i) EXPECT_FALSE(now.shown(i));
    d.advance(299);
    EXPECT_EQ(cards(d).pictureIds(), c.pictureIds());
    d.advance(1);
    Cards next = cards(d);
    EXPECT_NE(next.pictureIds(), c.pictureIds());
    for (int i = 0; i < 18; ++i) EXPECT_FALSE(next.shown(i)) << "hidden again until the pop-in";
    d.advance(799);
    tapCard(d, next, 9);  // hidden: not selected
    d.advance(600);
    for (int i = 0; i < 18; ++i) EXPECT_NEAR(scaleOf(cards(d).cards[i]), 0.3, 1e-9);
    next = cards(d);
    int partner = next.partner(9);
    tapCard(d, next, partner);  // a first tap, so it selects and stays
    d.advance(150);
    EXPECT_TRUE(cards(d).shown(partner));
    EXPECT_TRUE(cards(d).shown(9));
    EXPECT_TRUE(d.prints().empty()) << d.prints().front();
    EXPECT_EQ(d.quit(), 0);
}

TEST(CountPairScenario, Game35EnlargesOneCardAtMost) {
    DriverClient d({"--start-scene", "game3-5", "--simulator"});
    d.advance(399);
    Cards c = cards(d);
    ASSERT_EQ(c.cards.size(), 8u);
    EXPECT_FALSE(c.shown(0));
    d.advance(601);
    c = cards(d);
    EXPECT_TRUE(c.shown(0));
    // The picture stands on the balloon's body, above its centre.
    EXPECT_LT(c.pictures[0]["y"].get<double>(), c.cards[0]["y"].get<double>());
    tapCard(d, c, 0);
    d.advance(150);
    EXPECT_NEAR(scaleOf(cards(d).cards[0]), 0.45, 1e-6);
    EXPECT_NEAR(scaleOf(cards(d).pictures[0]), 0.3, 1e-6);
    tapCard(d, c, 1);  // same row: wrong, every card back at its base
    d.advance(150);
    Cards now = cards(d);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(scaleOf(now.cards[i]), 0.4, 1e-9);
        EXPECT_NEAR(scaleOf(now.pictures[i]), 0.28, 1e-9);
    }
    // A right pair: the second tap resets the first card and enlarges its own, and both vanish.
    tapCard(d, c, 2);
    d.advance(150);
    tapCard(d, c, c.partner(2));
    d.advance(150);
    now = cards(d);
    EXPECT_FALSE(now.shown(2));
    EXPECT_NEAR(scaleOf(now.cards[2]), 0.4, 1e-9);
    int enlarged = 0;
    for (int i = 0; i < 8; ++i) enlarged += scaleOf(now.cards[i]) > 0.41;
    EXPECT_EQ(enlarged, 1);  // the partner, now hidden
    EXPECT_FALSE(now.shown(c.partner(2)));
    EXPECT_EQ(d.quit(), 0);
}

TEST(CountPairScenario, TheHomeButtonDuringTheNextPuzzleWaitBuildsNothing) {
    DriverClient d({"--start-scene", "game1-5", "--simulator"});
    d.advance(1000);
    for (int k = 0; k < 4; ++k) {
        Cards now = cards(d);
        tapCard(d, now, k);
        tapCard(d, now, now.partner(k));
    }
    d.advance(100);
    d.clearEvents();
    expectHomeButtonEndsLevel(d, "game1-5", "pairPicture");
}

// A child who taps at random a few times, then pairs every card, for 200 puzzles a level; the
// entry never repeats and the wrong taps never count.
TEST(CountPairScenario, Soak200PuzzlesALevel) {
    for (const char* level : {"game1-5", "game2-3", "game3-5"}) {
        SCOPED_TRACE(level);
        auto start = std::chrono::steady_clock::now();
        DriverClient d({"--start-scene", level, "--simulator"});
        std::mt19937 rng(7);
        d.advance(1000);
        std::vector<std::string> last;
        int wrongTaps = 0, builds = 0;
        for (int p = 0; p < 200; ++p) {
            Cards c = cards(d);
            ASSERT_FALSE(c.cards.empty());
            EXPECT_NE(c.pictureFiles(), last);
            last = c.pictureFiles();
            int n = static_cast<int>(c.cards.size());
            for (int k = 0; k < 3; ++k) {
                int a = static_cast<int>(rng() % n), b = static_cast<int>(rng() % n);
                if (c.count(a) == c.count(b) && c.side(a) != c.side(b)) continue;
                tapCard(d, c, a);
                tapCard(d, c, b);
                ++wrongTaps;
            }
            for (int a = 0; a < n / 2; ++a) {
                Cards now = cards(d);
                if (!now.shown(a)) continue;
                tapCard(d, now, a);
                tapCard(d, now, now.partner(a));
            }
            Cards done = cards(d);
            for (int i = 0; i < n; ++i) ASSERT_FALSE(done.shown(i)) << "puzzle " << p;
            d.advance(1400);
            ++builds;
        }
        EXPECT_EQ(builds, 200);
        EXPECT_TRUE(d.prints().empty()) << d.prints().front();
        EXPECT_EQ(d.quit(), 0);
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        std::printf("[soak] %s: 200 puzzles, %d wrong pairs, %lld ms\n", level, wrongTaps,
                    static_cast<long long>(ms.count()));
    }
}
