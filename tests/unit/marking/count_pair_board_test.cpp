// The count pair judge: a first tap selects, a second judges; the same card twice and two cards
// of one side are wrong whatever their counts, and only the last right pair solves.
#include <gtest/gtest.h>

#include "game/marking/count_pair_board.h"

using namespace pebble;

namespace {
// Side 1: 1 3 5 2, side 2: 2 5 1 3 (cards 0-3 and 4-7).
CountPairBoard fourByFour() {
    // Four cards on each side and four pairs to find. Cards are addressed by one running index,
    // with side 2 following side 1.
    CountPairBoard b(4, 4);
    b.deal({1, 3, 5, 2}, {2, 5, 1, 3});
    return b;
}
}  // namespace

// The id is the side's digit followed by the place counted from 1: index 3 is 14, and index 4, the
// first of side 2, is 21.
TEST(CountPairBoard, CardsCarryTheirIdsAndSides) {
    CountPairBoard b = fourByFour();
    EXPECT_EQ(b.cards()[0].id, 11);
    EXPECT_EQ(b.cards()[3].id, 14);
    EXPECT_EQ(b.cards()[4].id, 21);
    EXPECT_EQ(b.cards()[4].type, 2);
    EXPECT_EQ(b.cards()[6].count, 1);
}

TEST(CountPairBoard, WrongPairsOfEveryKind) {
    struct Case {
        const char* what;
        int first, second;
    } cases[] = {
        {"the selected card again", 2, 2},
        {"two of side 1", 0, 1},
        {"two of side 2", 5, 7},
        {"different counts across", 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new board for each case, so no selection is left over from the one before.
        CountPairBoard b = fourByFour();
        EXPECT_EQ(b.tap(c.first).verdict, PairVerdict::Selected);
        EXPECT_EQ(b.selected(), c.first);
        PairJudgement j = b.tap(c.second);
        EXPECT_EQ(j.verdict, PairVerdict::Wrong);
        // The judgement names the card tapped first, so a caller can mark both cards of the pair.
        EXPECT_EQ(j.partner, c.first);
        // A wrong second tap clears the selection too; the next tap starts a new pair.
        EXPECT_FALSE(b.selected());
        EXPECT_EQ(b.pairsFound(), 0);
        for (const auto& card : b.cards()) EXPECT_TRUE(card.shown);
    }
}

TEST(CountPairBoard, EqualCountsOnOneSideAreStillWrong) {
    CountPairBoard b(3, 3);
    b.deal({2, 2, 1}, {2, 1, 2});
    b.tap(0);
    // Cards 0 and 1 both hold 2, but both are on side 1.
    EXPECT_EQ(b.tap(1).verdict, PairVerdict::Wrong);
}

TEST(CountPairBoard, RightPairsHideTheirCardsAndTheLastSolves) {
    CountPairBoard b = fourByFour();
    // Either order of a pair; a wrong pair between right ones changes nothing.
    int pairs[][2] = {{0, 6}, {5, 2}, {1, 4}, {3, 4}, {1, 7}};
    // By count the pairs are 1-1, 5-5 starting from side 2, 3-2 which is wrong, 2-2 and 3-3. Cards
    // 1 and 4 of the wrong pair stay in play and are each used again.
    EXPECT_EQ(b.tap(pairs[0][0]).verdict, PairVerdict::Selected);
    EXPECT_EQ(b.tap(pairs[0][1]).verdict, PairVerdict::Right);
    EXPECT_FALSE(b.cards()[0].shown);
    EXPECT_FALSE(b.cards()[6].shown);
    EXPECT_EQ(b.tap(0).verdict, PairVerdict::Ignored) << "a found card takes no taps";
    b.tap(pairs[1][0]);
    EXPECT_EQ(b.tap(pairs[1][1]).verdict, PairVerdict::Right);
    b.tap(pairs[2][0]);
    EXPECT_EQ(b.tap(pairs[2][1]).verdict, PairVerdict::Wrong);
    // Still two: the wrong pair neither adds to the count nor takes from it.
    EXPECT_EQ(b.pairsFound(), 2);
    b.tap(pairs[3][0]);
    EXPECT_EQ(b.tap(pairs[3][1]).verdict, PairVerdict::Right);
    b.tap(pairs[4][0]);
    PairJudgement last = b.tap(pairs[4][1]);
    EXPECT_EQ(last.verdict, PairVerdict::Right);
    EXPECT_TRUE(last.solves);
    EXPECT_EQ(b.tap(1).verdict, PairVerdict::Ignored);

    // Dealing again on a solved board starts afresh: all cards show and nothing is selected or
    // found.
    b.deal({1, 2, 3, 4}, {4, 3, 2, 1});
    EXPECT_EQ(b.pairsFound(), 0);
    EXPECT_FALSE(b.selected());
    EXPECT_TRUE(b.cards()[0].shown);
}

TEST(CountPairBoard, ACountHeldTwiceOnTheOtherSidePairsWithEither) {
    // game2-3 entry 1: count 2 twice on side 2 (cards 13 and 17 of the 18).
    const std::vector<int> side1{1, 3, 5, 2, 4, 5, 1, 2, 4}, side2{4, 5, 1, 3, 2, 5, 1, 4, 2};
    // Cards 3 and 7 of side 1 hold 2 as well. Whichever twin is taken first, the other must still
    // be free for card 7.
    for (int firstTwo : {13, 17}) {
        SCOPED_TRACE(firstTwo);
        CountPairBoard b(9, 9);
        b.deal(side1, side2);
        b.tap(3);
        EXPECT_EQ(b.tap(firstTwo).verdict, PairVerdict::Right);
        b.tap(7);
        EXPECT_EQ(b.tap(firstTwo == 13 ? 17 : 13).verdict, PairVerdict::Right);
    }
}

TEST(CountPairBoard, TapsOutOfRangeAreIgnored) {
    CountPairBoard b = fourByFour();
    EXPECT_EQ(b.tap(-1).verdict, PairVerdict::Ignored);
    // Eight cards have the indices 0 to 7, so 8 is the first one past the end.
    EXPECT_EQ(b.tap(8).verdict, PairVerdict::Ignored);
    EXPECT_FALSE(b.selected());
}
