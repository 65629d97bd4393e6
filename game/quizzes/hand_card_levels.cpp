#include "game/quizzes/hand_card_levels.h"

#include "game/frame/picture_sets.h"

namespace pebble {

namespace {

// The first and the second drawing of d fingers.
HandCardFace h(int d) { return hand(d); }
HandCardFace hh(int d) { return hand(d, true); }

// Entry 1 of every level offers this row: two, one, three and four fingers.
const HandCardRow firstRow = {hh(2), h(1), hh(3), hh(4)};

QuantityPicture group(int d, int r, double extra = 1) { return {groupPicture(d, r), extra}; }

// game1-4's objects and how much smaller the larger drawings are shown.
QuantityPicture rowObject(int i) {
    static const double factor[] = {1, 1, 0.8, 0.6};
    return {"game/1-4/item" + std::to_string(i) + ".png", factor[i - 1]};
}

HandCardEntry slots(int item, int n, HandCardRow cards) { return {{rowObject(item)}, n, n, cards}; }

std::vector<HandCardEntry> gameOneFour() {
    return {
        slots(1, 3, firstRow),
        slots(2, 5, {h(5), h(2), hh(2), h(4)}),
        slots(3, 1, {h(3), hh(1), h(4), hh(3)}),
        slots(4, 4, {h(2), h(5), hh(4), h(1)}),
        slots(1, 2, {h(4), h(1), hh(1), h(2)}),
        slots(2, 5, {h(3), h(4), h(2), h(5)}),
        slots(3, 3, {h(3), hh(4), h(5), h(4)}),
        slots(4, 1, {h(2), h(1), h(3), h(5)}),
    };
}

// The groups of game2-5, in order; game2-6 shows the same without the two groups of five.
struct GroupRow {
    QuantityPicture picture;
    int d;
    HandCardRow cards;
};

HandCardEntry one(const QuantityPicture& p, int answer, HandCardRow cards) { return {{p}, 0, answer, cards}; }

std::vector<HandCardEntry> gameTwoFive() {
    return {
        one(group(1, 1, 0.9), 1, firstRow),
        one(group(3, 2, 0.9), 3, {h(3), h(5), h(1), h(2)}),
        one(group(5, 1), 5, {h(4), hh(4), h(5), h(2)}),
        one(group(2, 1), 2, {h(1), h(3), h(2), h(4)}),
        one(group(4, 2, 0.9), 4, {h(5), h(4), h(3), hh(3)}),
        one(group(1, 4, 0.85), 1, {h(2), h(4), h(5), hh(1)}),
        one(group(5, 3), 5, {h(5), h(1), h(3), h(4)}),
        one(group(2, 3), 2, {hh(2), h(3), hh(3), h(5)}),
        one(group(3, 3), 3, {h(4), h(2), h(3), h(1)}),
        one(group(4, 4), 4, {h(1), h(2), h(5), h(4)}),
    };
}

std::vector<HandCardEntry> gameTwoSix() {
    // One more than the group shows; every entry also offers a card of the group's own count.
    return {
        one(group(1, 1, 0.9), 2, firstRow),
        one(group(3, 2, 0.9), 4, {h(3), h(1), h(4), h(5)}),
        one(group(2, 1), 3, {h(2), h(3), h(5), h(1)}),
        one(group(4, 2, 0.9), 5, {h(4), h(2), h(3), h(5)}),
        one(group(1, 4, 0.85), 2, {h(5), hh(1), h(2), h(4)}),
        one(group(2, 3), 3, {h(3), h(2), hh(2), h(4)}),
        one(group(3, 3), 4, {h(1), h(4), h(5), hh(3)}),
        one(group(4, 4), 5, {h(5), hh(4), h(3), h(1)}),
    };
}

// A picture of one thing is shown a little smaller beside the others.
QuantityPicture sumGroup(int d, int r) { return group(d, r, d == 1 ? 0.85 : 1); }

HandCardEntry sum(int a, int ra, int b, int rb, HandCardRow cards) {
    return {{sumGroup(a, ra), sumGroup(b, rb)}, 0, a + b, cards};
}

std::vector<HandCardEntry> gameThreeThree() {
    return {
        sum(1, 1, 2, 1, firstRow),
        sum(2, 2, 2, 3, {h(3), hh(3), h(4), h(5)}),
        // Both drawings of four: either card solves it.
        sum(1, 2, 3, 1, {hh(4), h(2), h(4), h(5)}),
        sum(3, 2, 2, 4, {h(2), h(5), hh(2), h(4)}),
        sum(1, 3, 1, 4, {h(1), h(3), h(2), h(4)}),
        sum(2, 1, 3, 3, {h(4), h(1), hh(1), h(5)}),
        sum(3, 4, 1, 1, {h(1), h(2), h(3), h(4)}),
        sum(2, 5, 1, 2, {h(3), h(5), hh(4), h(4)}),
    };
}

// The pictures of game/4-4 and the count each shows.
HandCardEntry item(int i, HandCardRow cards) {
    static const int count[] = {4, 3, 4, 5, 4};
    std::string name = "item" + std::to_string(i) + std::to_string(i);
    return {{{"game/4-4/" + name + ".png", i >= 4 ? 0.8 : 1}}, 0, count[i - 1], cards};
}

std::vector<HandCardEntry> gameFourFive() {
    return {
        item(1, firstRow),
        item(2, {h(1), h(3), h(5), hh(1)}),
        item(3, {h(2), h(5), h(4), h(3)}),
        item(4, {h(5), h(4), hh(4), h(2)}),
        item(5, {h(3), hh(3), h(1), h(4)}),
        item(1, {h(4), h(2), h(1), h(5)}),
        item(2, {h(2), hh(2), hh(3), h(5)}),
        item(3, {h(5), h(1), h(3), hh(4)}),
        item(4, {h(3), h(1), h(2), h(5)}),
        item(5, {h(1), hh(4), h(2), h(3)}),
    };
}

}  // namespace

double cardsTop(const Services& services) {
    // A resting card reaches this far above its centre.
    constexpr double cardHalfHeight = 47;
    return handCardY(services) - cardHalfHeight;
}

double aboveCardsMiddle(const Services& services) { return cardsTop(services) / 2; }

std::vector<int> shownSlotsFor(int n) {
    switch (n) {
        case 1: return {3};
        case 2: return {2, 4};
        case 3: return {2, 3, 4};
        case 4: return {1, 2, 4, 5};
        case 5: return {1, 2, 3, 4, 5};
        default: return {};
    }
}

const std::vector<HandCardLevel>& handCardLevels() {
    using Q = HandCardQuantity;
    static const std::vector<HandCardLevel> levels = {
        {"game1-4", Q::SlotRow, slotRowScale, 16, gameOneFour()},
        {"game2-5", Q::OneGroup, 0.55, 0, gameTwoFive()},
        // Its one group rests a little lower.
        {"game2-6", Q::OneGroup, 0.55, 6, gameTwoSix()},
        {"game3-3", Q::TwoGroups, 0.55, 0, gameThreeThree()},
        {"game4-5", Q::OneItem, 0.6, 2, gameFourFive()},
    };
    return levels;
}

}  // namespace pebble
