/*
 * Holds the bar-sum puzzles in a static table, built on the first call and shared by reference
 * afterwards.
 */
#include "game/marking/bar_sum_table.h"

namespace pebble {

namespace {
std::string group(const char* digits) { return std::string("game/1-5/") + digits + ".png"; }
}  // namespace

const std::vector<BarSumEntry>& barSumTable() {
    // Each sumTarget must stay within 1 to 5, because the bar has five squares to colour.
    static const std::vector<BarSumEntry> table = {
        {group("1"), group("3"), 1, 4},        {group("2"), group("33"), 1, 5},
        {group("22"), group("222"), 1, 4},     {group("1111"), group("11"), 0.85, 2},
        {group("4"), group("11111"), 0.8, 5},  {group("222"), group("1111"), 1, 3},
        {group("11111"), group("1111"), 1, 2}, {group("1"), group("22222"), 1, 3},
    };
    return table;
}

}  // namespace pebble
