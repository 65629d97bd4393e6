#pragma once
// missingCountGame: a full row of five over a row with empty places; the child taps the hand card
// that counts the empty places. A wrong card is answered with a spoken warning.
#include <array>
#include <memory>
#include <vector>

#include "game/frame/level_scene.h"
#include "game/quizzes/hand_card.h"
#include "game/quizzes/missing_count_table.h"

namespace pebble {

class MissingCountGame : public LevelScene {
public:
    explicit MissingCountGame(const LevelInfo& info);

protected:
    void generateLevel() override;

private:
    void onCardTap(std::size_t card);
    double placeX(bool upper, int place) const;
    double rowY(bool upper) const;

    int answer_ = 0;
    std::vector<std::shared_ptr<Image>> upper_, lower_;  // places 1 to 5, left to right
    std::vector<HandCard> cards_;
    std::array<TimerHandle, 2> rowWaits_;
};

}  // namespace pebble
