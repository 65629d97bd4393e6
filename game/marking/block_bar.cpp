#include "game/marking/block_bar.h"


namespace pebble {

std::vector<std::shared_ptr<Rect>> newBarSquares(int count, double x, double y) {
    std::vector<std::shared_ptr<Rect>> squares;
    for (int i = 0; i < count; ++i) {
        double offset = (i - (count - 1) / 2.0) * barSquareSpacing;
        auto sq = newRect(nullptr, x + offset, y, barSquareSize, barSquareSize);
        sq->fill = squareOff;
        sq->setField("name", "square");
        sq->setField("no", i + 1);
        sq->setField("tag", "1");
        sq->setField("status", "off");
        squares.push_back(sq);
    }
    return squares;
}

int toggleSquare(Feedback& feedback, DisplayObject& square) {
    if (square.field("tag") != "1") return 0;
    feedback.playSfx("sfx_select");
    bool on = square.field("status") == "on";
    square.setField("status", on ? "off" : "on");
    square.fill = on ? squareOff : squareOn;
    return on ? -1 : 1;
}

int yellowSquares(const std::vector<std::shared_ptr<Rect>>& squares) {
    int n = 0;
    for (const auto& s : squares)
        if (s && s->field("status") == "on") ++n;
    return n;
}

}  // namespace pebble
