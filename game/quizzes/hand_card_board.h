#pragma once
// A level answered by one of four hand cards: each puzzle's cards, sliding in from the bottom, and
// their judge. A right card praises, bounces and closes the puzzle; a wrong one wiggles, and the
// kind says what else it does.
#include <cstddef>
#include <vector>

#include "game/frame/level_scene.h"
#include "game/quizzes/hand_card.h"

namespace pebble {

class HandCardBoard : public LevelScene {
protected:
    using LevelScene::LevelScene;

    // The row's cards in their slots with the answer they are judged against, sliding in as the
    // hand group; not yet in the view. The cards of the puzzle before went with its layer.
    void dealCards(const HandCardRow& row, int answer);
    // The cards to the front of the puzzle's layer, above whatever the puzzle shows.
    void raiseCards();
    virtual void onWrongCard() = 0;

private:
    void onCardTap(std::size_t card);

    int answer_ = 0;
    std::vector<HandCard> cards_;
};

}  // namespace pebble
