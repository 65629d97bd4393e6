#pragma once
// missingCountGame: a full row of five over a row with empty places; the child taps the hand card
// that counts the empty places. A wrong card is answered with a spoken warning.
#include <array>
#include <memory>
#include <vector>

#include "game/quizzes/hand_card_board.h"
#include "game/quizzes/missing_count_table.h"

namespace pebble {

class MissingCountGame : public HandCardBoard {
public:
    MissingCountGame(const LevelInfo& info, Context& context);

protected:
    void generateLevel() override;
    void onWrongCard() override;

private:
    double placeX(bool upper, int place) const;
    double rowY(bool upper) const;

    std::vector<std::shared_ptr<Image>> upper_, lower_;  // places 1 to 5, left to right
};

}  // namespace pebble
