// A scripted child plays each hand-card, one-panel and missing-count level for 200 puzzles:
// taps anywhere and on wrong answers first, then the right one. Every puzzle must offer its
// answer and be solved by it, with no error line from the game.
#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "tests/scenario/quizzes_hand_card_helpers.h"

using namespace pebble::test;
using namespace pebble::test::quiz;

namespace {

// What the screen asks for, and the objects that answer.
int askedFor(DriverClient& d, const std::string& level) {
    int n = 0;
    // Only the objects marked shown are counted, so a row with four of its objects shown asks for
    // 4.
    if (level == "game1-4") {
        for (auto& o : named(d, "rowObject")) n += o["fields"]["shown"] == true ? 1 : 0;
        return n;
    }
    // The reverse here: the answer is how many of the lower row are not shown.
    if (level == "game5-4") {
        for (auto& o : named(d, "lowerRow")) n += o["fields"]["shown"] == false ? 1 : 0;
        return n;
    }
    // The answer fills the group up to five: a picture with count 3 asks for 2.
    if (level == "game5-2") return 5 - named(d, "groupPicture")[0]["fields"]["count"].get<int>();
    // The counts of all quantities are added up, so 2 and 3 ask for 5, and for 6 in game2-6, which
    // wants one more than the sum.
    for (auto& o : named(d, "quantity")) n += o["fields"]["count"].get<int>();
    return level == "game2-6" ? n + 1 : n;
}

bool answers(const Json& o, int n) {
    // An answer's count is held as text, and JSON text never equals a number, hence the to_string;
    // num is compared as a number. An object without count must have num.
    const Json& f = o["fields"];
    return f.contains("count") ? f["count"] == std::to_string(n) : f["num"] == n;
}

}  // namespace

TEST(HandCardSoak, TwoHundredPuzzlesOfEveryLevel) {
    const int puzzles = 200;
    for (std::string level : {"game1-4", "game2-5", "game2-6", "game3-3", "game4-5", "game5-2", "game5-4"}) {
        SCOPED_TRACE(level);
        DriverClient d({"--start-scene", level, "--simulator"});
        // Seeded afresh for each level, so a level's taps don't depend on which levels ran before
        // it.
        std::mt19937 random(7);
        const std::string answerName = level == "game5-2" ? "box" : "handCard";
        int solved = 0, wrongTaps = 0, strayTaps = 0;
        for (int p = 0; p < puzzles; ++p) {
            // Some taps during the entrance, the rest once the answers have risen.
            d.advance(std::uniform_int_distribution<int>(0, 700)(random));
            // These taps may land on an answer too, so the puzzle is read only after the wait that
            // follows them.
            for (int k = std::uniform_int_distribution<int>(0, 3)(random); k > 0; --k, ++strayTaps)
                d.tap(std::uniform_real_distribution<double>(60, 420)(random),
                      std::uniform_real_distribution<double>(60, 265)(random));
            d.advance(1900);
            int n = askedFor(d, level);
            auto options = sortedBy(named(d, answerName), "slot");
            std::vector<Json> right, wrong;
            for (auto& o : options) (answers(o, n) ? right : wrong).push_back(o);
            // A failed ASSERT leaves the whole test, so the levels still to come are not played.
            ASSERT_FALSE(right.empty()) << "puzzle " << p + 1 << " offers no " << n;
            // The check for an empty list also guards size() - 1, which would wrap round to a huge
            // index.
            for (int k = std::uniform_int_distribution<int>(0, 2)(random); k > 0 && !wrong.empty(); --k, ++wrongTaps) {
                tapAt(d, wrong[std::uniform_int_distribution<std::size_t>(0, wrong.size() - 1)(random)]);
                d.advance(std::uniform_int_distribution<int>(0, 300)(random));
            }
            // A new id on the first object shows that the puzzle was rebuilt. With boxes as
            // answers, the digits are watched instead.
            std::uint64_t before = named(d, answerName == "box" ? "countDigit" : "handCard")[0]["id"];
            tapAt(d, right.front());
            d.advance(500);
            auto after = named(d, answerName == "box" ? "countDigit" : "handCard");
            ASSERT_FALSE(after.empty());
            ASSERT_NE(after[0]["id"], before) << "puzzle " << p + 1 << " was not solved by " << n;
            ++solved;
        }
        // No tap, stray ones included, may have led out of the level.
        EXPECT_EQ(d.tree()["scene"], level);
        auto errors = errorPrints(d);
        // The message is built only on failure, so front() is never called on an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        // Advancing by 0 just reads the game's clock, in milliseconds.
        std::cout << level << ": " << solved << " puzzles solved, " << wrongTaps << " wrong taps, " << strayTaps
                  << " stray taps, virtual " << d.advance(0)["t"].get<double>() / 1000 << " s\n";
        EXPECT_EQ(d.quit(), 0);
    }
}
