#pragma once
// The five hand-card levels: what quantity each shows above the cards, how it comes on screen,
// and its puzzle table. The answer is stored with every entry, never worked out at play time.
#include <optional>
#include <string>
#include <vector>

#include "game/quizzes/hand_card.h"

namespace pebble {

// A picture of the quantity and the extra factor its entry gives it (1: none).
struct QuantityPicture {
    std::string path;
    double extra = 1;
};

struct HandCardEntry {
    // One picture, or two for the level that adds two groups (left, then right).
    std::vector<QuantityPicture> pictures;
    int shownSlots = 0;  // the row of five slots: how many show the picture
    int answer = 0;
    HandCardRow cards;   // slots 1 to 4, left to right
};

enum class HandCardQuantity {
    SlotRow,    // one object in 1 to 5 of five slots; they pop in where they stand
    OneGroup,   // a groupPicture in a frame; both slide down from above
    TwoGroups,  // two groupPictures, each in its frame
    OneItem,    // a picture of a fixed count, no frame; it slides down from above
};

struct HandCardLevel {
    std::string name;
    HandCardQuantity quantity = HandCardQuantity::OneGroup;
    double pictureScale = 0.55;
    double restOffset = 0;  // where the pictures (and frames) rest, below the middle of the space above the cards
    std::vector<HandCardEntry> table;
};

const std::vector<HandCardLevel>& handCardLevels();

inline constexpr double handCardFrameScale = 0.7;
inline constexpr int slotRowSize = 5;
inline constexpr double slotRowScale = 0.6;
inline constexpr double quantitySlideWait = 800;  // tmr_frameTransition
inline constexpr double slotPopInWait = 500;

// The top of the resting cards, and the middle of the space between the top edge and them.
double cardsTop(const Services& services);
double aboveCardsMiddle(const Services& services);

// Which of the five slots (numbered from the right, 3 in the middle) show the object for n.
std::vector<int> shownSlotsFor(int n);

}  // namespace pebble
