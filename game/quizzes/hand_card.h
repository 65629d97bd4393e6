#pragma once
// The hand card: a hand holding up one to five fingers that the child taps as an answer, the
// rule that judges it and the wiggle of a wrong one. The hand-card levels and the missing-count
// level share them.
#include <array>
#include <memory>
#include <string>

#include "runtime/core/scope.h"
#include "game/shell/services.h"
#include "runtime/display/display.h"

namespace pebble {

// One card of an entry: its drawing (a handPicture) and the count it stands for.
struct HandCardFace {
    std::string drawing;
    int count = 0;
};
using HandCardRow = std::array<HandCardFace, 4>;

// Shorthands for the tables: hand(3) is the first drawing of three fingers, hand(3, true) the second.
HandCardFace hand(int d, bool secondDrawing = false);

inline constexpr double handCardScale = 0.45;
inline constexpr double handCardPeak = 0.5;

// Slots 1 to 4 from left to right, in a row across the lower part of the screen.
double handCardX(const Services& services, int slot);
double handCardY(const Services& services);

// A card on screen with the count it stands for and its wiggle, so that a new wiggle takes over.
struct HandCard {
    std::shared_ptr<Image> image;
    int count = 0;
    SequenceHandle wiggle;
};

// A card at its slot's x, scale 0.45, upright, with its count as text in the field `count`. Not
// yet in any group.
HandCard newHandCard(const Services& services, const HandCardFace& face, int slot);

enum class CardVerdict {
    Ignored,  // the puzzle is solved: nothing happens
    Right,
    Wrong,
};

// The card's `count` against the stored answer, compared as text.
CardVerdict judgeHandCard(bool answersOpen, const std::string& count, int answer);
// The same for a card's own count.
CardVerdict judgeHandCard(bool answersOpen, const HandCard& card, int answer);

inline constexpr double wiggleAngle = 20;
inline constexpr double wiggleFirstStep = 100, wiggleStep = 200;

// To 20 degrees, to -20 and back upright (100, 200, 200 ms, linear, tag "fingerTransition").
// A wiggle of a card still wiggling takes over from its current angle and ends upright too.
void wiggleHandCard(Scope& scope, HandCard& card);

}  // namespace pebble
