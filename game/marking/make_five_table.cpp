/*
 * Holds the make-five entries and the test that decides when one is solved.
 */
#include "game/marking/make_five_table.h"

namespace pebble {

namespace {
std::string hand(const char* name) { return std::string("game/1-4/") + name + ".png"; }
std::string item(const char* name) { return std::string("game/1-3/") + name + ".png"; }
}  // namespace

// The number must be kept equal to the fingers in the hand picture; nothing compares them.
const std::vector<MakeFiveEntry>& makeFiveTable() {
    static const std::vector<MakeFiveEntry> table = {
        {hand("hand3"), 3, item("item2")},    {hand("hand2"), 2, item("item22")},
        {hand("hand44"), 4, item("item1")},   {hand("hand11"), 1, item("item4")},
        {hand("hand33"), 3, item("item11")},  {hand("hand4"), 4, item("item111")},
        {hand("hand2"), 2, item("item222")},  {hand("hand1"), 1, item("item5")},
    };
    return table;
}

// Both counts must match exactly, so too many fails as well: 3 fingers need 3 lit and 2 yellow.
bool checkMakeFive(int litCount, int yellowCount, int fingerCount) {
    return litCount == fingerCount && yellowCount == 5 - fingerCount;
}

}  // namespace pebble
