/*
 * Holds the two match count levels and the helper that writes their slot masks. The model row is
 * drawn from an entry's mask, while the game takes its target from the entry's count.
 */
#include "game/marking/match_count_table.h"

namespace pebble {

// Both ends are included: slots(2, 4) gives 2, 3 and 4, slots(5, 5) gives one slot, and a from
// above to gives an empty mask.
SlotMask slots(int from, int to) {
    SlotMask m;
    for (int s = from; s <= to; ++s) m.insert(s);
    return m;
}

namespace {
std::string item(const char* name) { return std::string("game/1-3/") + name + ".png"; }
}  // namespace

// The values after the name are modelAbove, modelPopsIn, selectSound and nextPuzzleMs. In an entry
// the count must equal the size of the mask, as slots(2, 5) goes with 4; otherwise the row would
// show one number and the game would wait for another.
const std::vector<MatchCountLevel>& matchCountLevels() {
    static const std::vector<MatchCountLevel> levels = {
        {"game1-3", true, true, true, 1000,
         {
             {item("item2"), slots(5, 5), 1, item("item22")},
             {item("item11"), slots(1, 4), 4, item("item22")},
             {item("item1"), slots(2, 4), 3, item("item44")},
             {item("item3"), slots(2, 3), 2, item("item22")},
             {item("item2"), slots(1, 5), 5, item("item22")},
             {item("item44"), slots(1, 4), 4, item("item22")},
             {item("item1"), slots(1, 5), 5, item("item44")},
             {item("item33"), slots(3, 4), 2, item("item22")},
             {item("item2"), slots(2, 4), 3, item("item22")},
         }},
        {"game2-1", false, false, false, 500,
         {
             {item("item11"), slots(5, 5), 1, item("item3")},
             {item("item44"), slots(1, 4), 4, item("item11")},
             {item("item22"), slots(2, 4), 3, item("item2")},
             {item("item2"), slots(2, 3), 2, item("item1")},
             {item("item3"), slots(1, 5), 5, item("item44")},
             {item("item44"), slots(2, 4), 3, item("item3")},
             {item("item1"), slots(2, 5), 4, item("item22")},
             {item("item3"), slots(3, 3), 1, item("item2")},
             {item("item44"), slots(1, 5), 5, item("item22")},
         }},
    };
    return levels;
}

}  // namespace pebble
