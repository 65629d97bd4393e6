/*
 * Deals the cards of a puzzle and answers taps on them. dealCards stores the answer and the cards
 * that onCardTap later looks up by index, and raiseCards puts those same cards in the layer, so it
 * has to come after dealCards.
 */
#include "game/quizzes/hand_card_board.h"

#include "game/frame/slide_in.h"
#include "game/frame/tap_bounce.h"

namespace pebble {

void HandCardBoard::dealCards(const HandCardRow& row, int answer) {
    answer_ = answer;
    cards_.clear();
    std::vector<SlideItem> items;
    for (std::size_t i = 0; i < row.size(); ++i) {
        int slot = static_cast<int>(i) + 1;
        HandCard card = newHandCard(services(), row[i], slot);
        // The tap captures the index, not the card: this local is copied into cards_ below, and
        // the vector may move its elements as it grows.
        onAnswerTap(*card.image, [this, i] { onCardTap(i); });
        items.push_back({card.image, handCardX(services(), slot), handCardY(services()), SlideEdge::Bottom});
        cards_.push_back(card);
    }
    slideIn(items, SlideGroup::Hand);
}

void HandCardBoard::raiseCards() {
    for (auto& c : cards_) layer()->insert(c.image);
}

void HandCardBoard::onCardTap(std::size_t i) {
    if (i >= cards_.size()) return;
    HandCard& card = cards_[i];
    switch (judgeHandCard(puzzle().answersOpen(), card, answer_)) {
        case CardVerdict::Ignored: return;
        case CardVerdict::Right:
            solvedPuzzle(500);
            ctx().feedback().playPraise();
            tapBounce(puzzleScope(), card.image, handCardScale, handCardPeak);
            return;
        case CardVerdict::Wrong:
            wiggleHandCard(puzzleScope(), card);
            onWrongCard();
            return;
    }
}

}  // namespace pebble
