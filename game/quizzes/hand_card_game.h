#pragma once
// handCardGame: a quantity above a row of four hand cards; the child taps the card whose fingers
// answer the question. The five levels differ in the quantity, its entrance and their tables.
#include <memory>
#include <vector>

#include "game/quizzes/hand_card_board.h"
#include "game/quizzes/hand_card_levels.h"

namespace pebble {

class HandCardGame : public HandCardBoard {
public:
    HandCardGame(const LevelInfo& info, const HandCardLevel& settings, Context& context);

protected:
    void makeFixedObjects() override;
    void generateLevel() override;
    void onWrongCard() override;

private:
    void makeSlotRow(const HandCardEntry& entry);
    void makeSlidingPictures(const HandCardEntry& entry);
    double pictureX(std::size_t k, std::size_t of) const;
    double restY() const;
    void placeQuantity(std::vector<Bounds> rest);

    const HandCardLevel& settings_;
    std::vector<std::shared_ptr<Image>> frames_;  // `ghab1` (and the second frame), made once
    std::vector<std::shared_ptr<Image>> pictures_;
    // What the room's fit moves: the frames, and in each puzzle's layer its quantity.
    std::shared_ptr<Group> framesGroup_, pictureSpot_;
};

}  // namespace pebble
