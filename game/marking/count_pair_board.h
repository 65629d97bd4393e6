#pragma once
// The rules of one count pair puzzle, apart from the screen: a first tap selects a card, a second
// judges the pair. A pair is right when its cards stand on different sides and show the same count.
#include <optional>
#include <vector>

namespace pebble {

struct PairCard {
    int id = 0;    // 11, 12, ... on side 1; 21, 22, ... on side 2
    int type = 0;  // the side, 1 or 2
    int count = 0;
    bool shown = true;
};

enum class PairVerdict {
    Ignored,   // a hidden card, or a solved puzzle
    Selected,  // the first tap of a pair
    Right,
    Wrong,
};

struct PairJudgement {
    PairVerdict verdict = PairVerdict::Ignored;
    std::optional<int> partner;  // the card selected before, for a judged pair
    bool solves = false;
};

class CountPairBoard {
public:
    // Cards of side 1 first, each side in card order.
    CountPairBoard(int perSide, int pairsToSolve);

    // A new puzzle on the same cards: every card shown, nothing found, nothing selected.
    void deal(const std::vector<int>& side1, const std::vector<int>& side2);
    PairJudgement tap(int card);

    const std::vector<PairCard>& cards() const { return cards_; }
    std::optional<int> selected() const { return selected_; }
    int pairsFound() const { return pairsFound_; }
    bool solved() const { return pairsFound_ >= pairsToSolve_; }

private:
    std::vector<PairCard> cards_;
    int pairsToSolve_;
    int pairsFound_ = 0;
    std::optional<int> selected_;
};

}  // namespace pebble
