/*
 * Shows a full row of objects and a second row with gaps, above the hand cards. generateLevel
 * takes the puzzle's entry, makes both rows, starts their pop-in, deals the cards and then inserts
 * everything into the layer. Taps are judged in HandCardBoard, which calls onWrongCard back for a
 * wrong one.
 */
#include "game/quizzes/missing_count_game.h"

#include <algorithm>

#include "game/frame/picture_sets.h"
#include "game/frame/slide_in.h"
#include "game/frame/tap_bounce.h"
#include "game/frame/transition_tags.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
constexpr double placeSpacing = 40;  // 32-unit objects with a little air between them
constexpr double rowsApart = 30;     // each row's middle from the middle of the screen
constexpr double upperRise = 45, lowerDrop = 5;
}  // namespace

MissingCountGame::MissingCountGame(const LevelInfo& info, Context& context) : HandCardBoard(info, context) {}

double MissingCountGame::placeX(bool upper, int place) const {
    double middle = services().contentWidth() / 2 + (upper ? -rowsApart : rowsApart);
    // Place 3 falls on the row's middle: at a width of 480 the upper row runs from 130 to 290 and
    // the lower from 190 to 350.
    return middle + (place - 3) * placeSpacing;
}

double MissingCountGame::rowY(bool upper) const {
    double c = services().contentHeight() / 2;
    return upper ? c - upperRise : c + lowerDrop;
}

void MissingCountGame::generateLevel() {
    upper_.clear();
    lower_.clear();

    const MissingCountEntry& entry = this->entry(missingCountTable());

    for (int p = 1; p <= 5; ++p) {
        for (bool upper : {true, false}) {
            auto o = newImage(services().media(), nullptr, objectPicture(upper ? entry.upper : entry.lower));
            o->xScale = o->yScale = missingRowScale;
            o->x = placeX(upper, p);
            o->y = rowY(upper);
            // An empty place still gets its image, only hidden, so both rows hold five. Places
            // count from 1 and the array from 0.
            bool shown = upper || entry.shown[static_cast<std::size_t>(p - 1)];
            o->visible = shown;
            o->setField("name", upper ? "upperRow" : "lowerRow");
            o->setField("place", p);
            o->setField("shown", shown);
            (upper ? upper_ : lower_).push_back(o);
        }
    }
    std::vector<ObjectPtr> upperOrder(upper_.begin(), upper_.end());
    // The lower row grows from its right end.
    std::vector<ObjectPtr> lowerOrder(lower_.rbegin(), lower_.rend());
    popInRow(upperOrder, missingRowScale, missingRowWait);
    popInRow(lowerOrder, missingRowScale, missingRowWait);

    dealCards(entry.cards, entry.answer);

    // Insertion order sets the stacking: lower row, upper row over it, cards in front.
    for (auto& o : lower_) layer()->insert(o);
    for (auto& o : upper_) layer()->insert(o);
    raiseCards();
}

void MissingCountGame::onWrongCard() {
    ctx().feedback().playWarning();
}

}  // namespace pebble
