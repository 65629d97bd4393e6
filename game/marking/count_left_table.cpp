/*
 * Holds the count-left puzzles and the rule that judges a tapped number box against the lit
 * objects.
 */
#include "game/marking/count_left_table.h"

#include "game/marking/match_count_table.h"

namespace pebble {

namespace {
std::string item(const char* name) { return std::string("game/1-3/") + name + ".png"; }
}  // namespace

const std::vector<CountLeftEntry>& countLeftTable() {
    // Each count must equal the number of slots shown: slots(2, 4) shows three, {2, 4} shows two.
    static const std::vector<CountLeftEntry> table = {
        {item("item22"), slots(5, 5), 1, item("item2")},
        {item("item11"), slots(1, 4), 4, item("item4")},
        {item("item2"), slots(2, 4), 3, item("item3")},
        {item("item55"), {2, 4}, 2, item("item1")},
        {item("item1"), slots(3, 3), 1, item("item22")},
        {item("item3"), slots(2, 5), 4, item("item11")},
        {item("item44"), {1, 3, 5}, 3, item("item4")},
    };
    return table;
}

BoxVerdict judgeCountLeftBox(bool answersOpen, const std::string& type, int num, int litCount, int targetCount) {
    if (!answersOpen || type != "frame") return BoxVerdict::Ignored;
    // With a target of 2, box 3 is right only while exactly two are lit.
    if (litCount == targetCount && num == rowSlots - litCount) return BoxVerdict::Right;
    return BoxVerdict::Wrong;
}

}  // namespace pebble
