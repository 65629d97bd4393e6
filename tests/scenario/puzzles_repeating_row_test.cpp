// The repeating row level seen from outside: the rows come in from the right 800 ms after a build,
// a wrong row is only warned, the right one turns green, everything leaves to the left from 800 ms
// and the next puzzle stands at 1500 ms; taps while closed, the home button during the wait, and
// 200 puzzles by a child who guesses first.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {

bool isGreen(const Json& o) {
    const Json& f = o["fill"];
    return f[0] == 0.0 && f[1] == 1.0 && f[2] == 0.0;
}
bool isWhite(const Json& o) {
    const Json& f = o["fill"];
    return f[0] == 1.0 && f[1] == 1.0 && f[2] == 1.0;
}

struct Board {
    std::array<Json, 2> frames;
    std::array<std::array<int, 6>, 2> rows{};
    std::array<double, 2> firstPictureX{};
    std::vector<std::uint64_t> pictureIds;
    Json anyPicture;

    // Worked out from the pictures shown: the row whose pictures 4 to 6 are 1 to 3 again.
    int right() const {
        for (int r = 0; r < 2; ++r)
            if (rows[r][0] == rows[r][3] && rows[r][1] == rows[r][4] && rows[r][2] == rows[r][5]) return r + 1;
        return 0;
    }
    int wrong() const { return 3 - right(); }
};

Board board(DriverClient& d) {
    Board b;
    Json t = d.tree();
    for (auto& o : t["objects"]) {
        const Json& f = o["fields"];
        std::string name = f.value("name", "");
        if (name == "rowFrame") b.frames[f["tag"].get<int>() - 1] = o;
        if (name == "rowPicture") {
            int r = f["row"].get<int>() - 1, s = f["slot"].get<int>() - 1;
            b.rows[r][s] = f["item"];
            if (s == 0) b.firstPictureX[r] = o["x"];
            b.pictureIds.push_back(o["id"]);
            if (r == 1 && s == 5) b.anyPicture = o;
        }
    }
    return b;
}

// Frames are tapped at their resting places in the middle of the screen.
void tapRow(DriverClient& d, const Board& b, int tag) { d.tap(240, b.frames[tag - 1]["y"]); }

// The narrator's praise and warnings as "clip", with the tags.
std::vector<std::string> feedback(const DriverClient& d) { return heardAndLogged(d, {{}, "clip"}); }

}  // namespace

TEST(RepeatingRowScenario, APuzzleSolvedWithWrongTapsFirstThenTheSlideOutAndIn) {
    DriverClient d({"--epoch", "1700000000"});
    ASSERT_TRUE(enterLevel(d, 1, 6));
    Board b = board(d);
    ASSERT_EQ(b.rows[0], (std::array<int, 6>{1, 2, 3, 1, 2, 3}));  // entry 1
    ASSERT_EQ(b.right(), 1);
    EXPECT_DOUBLE_EQ(b.frames[0]["x"].get<double>(), 240);
    EXPECT_LT(b.frames[0]["y"].get<double>(), b.frames[1]["y"].get<double>());
    d.clearEvents();

    // Wrong twice: a warning each, nothing else.
    tapRow(d, b, 2);
    d.advance(300);
    tapRow(d, b, 2);
    d.advance(300);
    Board now = board(d);
    EXPECT_TRUE(isWhite(now.frames[1]));
    EXPECT_DOUBLE_EQ(now.frames[1]["x"].get<double>(), 240);

    // The right row by one of its pictures.
    Json pic = d.find("row", 1);
    ASSERT_TRUE(pic.is_object());
    d.tap(pic["x"], pic["y"]);
    EXPECT_TRUE(isGreen(board(d).frames[0]));
    tapRow(d, b, 2);  // closed
    tapRow(d, b, 1);
    d.advance(799);
    now = board(d);
    EXPECT_DOUBLE_EQ(now.frames[0]["x"].get<double>(), 240);
    EXPECT_DOUBLE_EQ(now.firstPictureX[0], b.firstPictureX[0]);
    d.advance(501);  // 1300: gone to the left
    now = board(d);
    EXPECT_NEAR(now.firstPictureX[0], b.firstPictureX[0] - 480, 1e-6);
    for (auto& f : now.frames) EXPECT_LT(f["bounds"][2].get<double>(), 0.0);
    EXPECT_TRUE(isGreen(now.frames[0]));
    d.advance(199);
    EXPECT_EQ(board(d).pictureIds, b.pictureIds);
    d.advance(1);  // 1500: the next puzzle beyond the right edge, frames white
    Board next = board(d);
    EXPECT_NE(next.pictureIds, b.pictureIds);
    EXPECT_NE(next.rows, b.rows);
    for (auto& f : next.frames) {
        EXPECT_TRUE(isWhite(f));
        EXPECT_GT(f["bounds"][0].get<double>(), 480.0 - 1e-6);
    }
    EXPECT_NEAR(next.firstPictureX[0], b.firstPictureX[0] + 480, 1e-6);
    // Beyond the edge for 800 ms: a tap on the rows' places does nothing.
    d.advance(400);
    tapRow(d, next, next.right());
    tapRow(d, next, next.wrong());
    d.advance(900);
    next = board(d);
    EXPECT_DOUBLE_EQ(next.frames[0]["x"].get<double>(), 240);
    EXPECT_DOUBLE_EQ(next.firstPictureX[0], b.firstPictureX[0]);
    for (auto& f : next.frames) EXPECT_TRUE(isWhite(f));

    const std::string warn = "tanbihAnswerCount in game1-6";
    std::vector<std::string> want = {warn, "clip", warn, "clip", "tashvighAnswerCount in game1-6", "clip"};
    EXPECT_EQ(feedback(d), want);
    EXPECT_TRUE(d.prints().empty()) << d.prints().front();
    EXPECT_EQ(d.quit(), 0);
}

TEST(RepeatingRowScenario, TheHomeButtonDuringTheNextPuzzleWaitBuildsNothing) {
    DriverClient d({"--start-scene", "game1-6", "--simulator"});
    d.advance(1500);
    Board b = board(d);
    tapRow(d, b, b.right());
    d.advance(1000);  // mid slide-out
    d.clearEvents();
    expectHomeButtonEndsLevel(d, "game1-6", "rowPicture");
}

TEST(RepeatingRowScenario, Soak200Puzzles) {
    auto start = std::chrono::steady_clock::now();
    DriverClient d;  // through the menus, so that the praise and the warnings are heard
    ASSERT_TRUE(enterLevel(d, 1, 6));
    d.clearEvents();
    std::mt19937 rng(5);
    int wrongTaps = 0;
    std::array<std::array<int, 6>, 2> last{};
    for (int p = 0; p < 200; ++p) {
        Board b = board(d);
        ASSERT_GE(b.right(), 1) << "puzzle " << p;
        EXPECT_NE(b.rows, last);
        last = b.rows;
        int n = static_cast<int>(rng() % 3);
        for (int k = 0; k < n; ++k) {
            tapRow(d, b, b.wrong());
            ++wrongTaps;
            d.advance(40);
        }
        tapRow(d, b, b.right());
        tapRow(d, b, b.right());  // closed: no second praise
        d.advance(2900);
    }
    int clips = 0;
    for (auto& e : d.eventsNamed("audio.play")) clips += isSpokenFeedback(e);
    EXPECT_EQ(clips, 200 + wrongTaps);
    EXPECT_TRUE(d.prints().empty()) << d.prints().front();
    EXPECT_EQ(d.quit(), 0);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("[soak] game1-6: 200 puzzles, %d wrong taps, %lld ms\n", wrongTaps, static_cast<long long>(ms.count()));
}
