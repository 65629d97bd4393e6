#pragma once
// handCardGame: a quantity above a row of four hand cards; the child taps the card whose fingers
// answer the question. The five levels differ in the quantity, its entrance and their tables.
#include <memory>
#include <vector>

#include "game/frame/level_scene.h"
#include "game/quizzes/hand_card.h"
#include "game/quizzes/hand_card_levels.h"

namespace pebble {

class HandCardGame : public LevelScene {
public:
    HandCardGame(const LevelInfo& info, const HandCardLevel& settings);

protected:
    void makeFixedObjects() override;
    void generateLevel() override;

private:
    void makeSlotRow(const HandCardEntry& entry);
    void makeSlidingPictures(const HandCardEntry& entry);
    void makeCards(const HandCardEntry& entry);
    void onCardTap(std::size_t card);
    double pictureX(std::size_t k, std::size_t of) const;
    double restY() const;

    const HandCardLevel& settings_;
    int answer_ = 0;
    std::vector<std::shared_ptr<Image>> frames_;  // `ghab1` (and the second frame), made once
    std::vector<std::shared_ptr<Image>> pictures_;
    std::vector<HandCard> cards_;
};

}  // namespace pebble
