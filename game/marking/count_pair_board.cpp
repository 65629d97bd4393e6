/*
 * Judges taps on cards addressed by index, with side 1 in the first half of the list. The caller
 * deals counts first, then acts on the verdict of each tap.
 */
#include "game/marking/count_pair_board.h"

namespace pebble {

CountPairBoard::CountPairBoard(int perSide, int pairsToSolve) : pairsToSolve_(pairsToSolve) {
    // Ids stay distinct up to ten cards a side; an eleventh on side 1 would be 21, the first id of
    // side 2.
    for (int side = 1; side <= 2; ++side)
        for (int k = 1; k <= perSide; ++k) cards_.push_back({side * 10 + k, side, 0, true});
}

void CountPairBoard::deal(const std::vector<int>& side1, const std::vector<int>& side2) {
    std::size_t perSide = cards_.size() / 2;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const auto& side = i < perSide ? side1 : side2;
        std::size_t k = i % perSide;
        // A card beyond the end of its side's list gets count 0.
        cards_[i].count = k < side.size() ? side[k] : 0;
        cards_[i].shown = true;
    }
    pairsFound_ = 0;
    selected_.reset();
}

PairJudgement CountPairBoard::tap(int card) {
    PairJudgement j;
    if (card < 0 || card >= static_cast<int>(cards_.size()) || !cards_[card].shown || solved()) return j;
    if (!selected_) {
        selected_ = card;
        j.verdict = PairVerdict::Selected;
        return j;
    }
    const PairCard& first = cards_[*selected_];
    PairCard& second = cards_[card];
    j.partner = selected_;
    // Cleared before judging, so after a wrong pair the next tap starts a new one.
    selected_.reset();
    // The same card twice, or two of one side, is wrong whatever the counts.
    if (first.id == second.id || first.type == second.type || first.count != second.count) {
        j.verdict = PairVerdict::Wrong;
        return j;
    }
    cards_[*j.partner].shown = false;
    second.shown = false;
    ++pairsFound_;
    j.verdict = PairVerdict::Right;
    j.solves = solved();
    return j;
}

}  // namespace pebble
