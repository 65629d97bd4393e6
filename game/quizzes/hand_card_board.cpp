#include "game/quizzes/hand_card_board.h"

#include "game/frame/slide_in.h"
#include "game/frame/tap_bounce.h"

namespace pebble {

void HandCardBoard::removeCards() {
    for (auto& c : cards_) c.image->removeSelf();
    cards_.clear();
}

void HandCardBoard::dealCards(const HandCardRow& row, int answer) {
    answer_ = answer;
    std::vector<SlideItem> items;
    for (std::size_t i = 0; i < row.size(); ++i) {
        int slot = static_cast<int>(i) + 1;
        HandCard card = newHandCard(row[i], slot);
        card.image->onTap = [this, i](const TapEvent&) {
            if (!destroyed()) onCardTap(i);
            return true;
        };
        items.push_back({card.image, handCardX(slot), handCardY(), SlideEdge::Bottom});
        cards_.push_back(card);
    }
    slideIn(items, SlideGroup::Hand);
}

void HandCardBoard::raiseCards() {
    for (auto& c : cards_) view()->insert(c.image);
}

void HandCardBoard::onCardTap(std::size_t i) {
    if (i >= cards_.size()) return;
    HandCard& card = cards_[i];
    switch (judgeHandCard(puzzle().answersOpen(), *card.image, answer_)) {
        case CardVerdict::Ignored: return;
        case CardVerdict::Right:
            solvedPuzzle(500);
            ctx().feedback().playTashvigh();
            tapBounce(scope(), card.image, handCardScale, handCardPeak);
            return;
        case CardVerdict::Wrong:
            wiggleHandCard(scope(), card);
            onWrongCard();
            return;
    }
}

}  // namespace pebble
