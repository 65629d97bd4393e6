#include "game/marking/block_bar.h"


namespace pebble {

std::vector<BarSquare> newBarSquares(int count, double x, double y) {
    std::vector<BarSquare> squares;
    for (int i = 0; i < count; ++i) {
        double offset = (i - (count - 1) / 2.0) * barSquareSpacing;
        auto sq = newRect(nullptr, x + offset, y, barSquareSize, barSquareSize);
        sq->fill = squareOff;
        sq->setField("name", "square");
        sq->setField("no", i + 1);
        sq->setField("tag", "1");
        sq->setField("status", "off");
        squares.push_back({sq, false});
    }
    return squares;
}

int toggleSquare(Feedback& feedback, BarSquare& square) {
    feedback.playSfx("sfx_select");
    square.yellow = !square.yellow;
    square.rect->setField("status", square.yellow ? "on" : "off");
    square.rect->fill = square.yellow ? squareOn : squareOff;
    return square.yellow ? 1 : -1;
}

}  // namespace pebble
