/*
 * Lays out a bar's squares and flips them, leaving the running count of yellow ones to the caller.
 */
#include "game/marking/block_bar.h"


namespace pebble {

std::vector<BarSquare> newBarSquares(int count, double x, double y) {
    std::vector<BarSquare> squares;
    for (int i = 0; i < count; ++i) {
        // Five squares get offsets -106, -53, 0, 53 and 106; dividing by 2.0 keeps an even count
        // centred too.
        double offset = (i - (count - 1) / 2.0) * barSquareSpacing;
        auto sq = newRect(nullptr, x + offset, y, barSquareSize, barSquareSize);
        sq->fill = squareOff;
        sq->setField("name", "square");
        sq->setField("no", i + 1);
        sq->setField("tag", "1");
        BarSquare square{sq};
        // Captures the shared flag, not its value, so the status follows later toggles.
        sq->liveFields = [yellow = square.yellow](Json& f) { f["status"] = *yellow ? "on" : "off"; };
        squares.push_back(square);
    }
    return squares;
}

int toggleSquare(Feedback& feedback, BarSquare& square) {
    feedback.playSfx("sfx_select");
    bool& yellow = *square.yellow;
    yellow = !yellow;
    square.rect->fill = yellow ? squareOn : squareOff;
    return yellow ? 1 : -1;
}

}  // namespace pebble
