#include "game/quizzes/missing_count_table.h"

namespace pebble {

namespace {

HandCardFace h(int d) { return hand(d); }
HandCardFace hh(int d) { return hand(d, true); }

// The k rightmost places shown.
std::array<bool, 5> rightmost(int k) {
    std::array<bool, 5> s{};
    for (int p = 5 - k; p < 5; ++p) s[static_cast<std::size_t>(p)] = true;
    return s;
}

MissingCountEntry entry(const char* upper, const char* lower, std::array<bool, 5> shown, HandCardRow cards) {
    int k = 0;
    for (bool s : shown) k += s ? 1 : 0;
    return {upper, lower, shown, 5 - k, cards};
}

}  // namespace

const std::vector<MissingCountEntry>& missingCountTable() {
    // Entries 1 to 5 offer two, one, three and four fingers, entry 6 one to four in order;
    // entries 7 and 8 offer three twice and no one, and their run stands in the middle.
    static const std::vector<MissingCountEntry> table = {
        entry("item1", "item2", rightmost(3), {hh(2), h(1), hh(3), hh(4)}),
        entry("item3", "item33", rightmost(4), {h(2), hh(1), h(3), h(4)}),
        entry("item5", "item55", rightmost(1), {hh(2), h(1), h(3), hh(4)}),
        entry("item4", "item44", rightmost(2), {h(2), h(1), hh(3), h(4)}),
        entry("item11", "item22", rightmost(4), {hh(2), hh(1), hh(3), hh(4)}),
        entry("item111", "item222", rightmost(3), {h(1), h(2), h(3), h(4)}),
        entry("item2", "item1", {false, true, true, true, false}, {h(3), h(2), hh(3), h(4)}),
        entry("item55", "item5", {false, false, true, false, false}, {h(4), hh(3), h(2), h(3)}),
    };
    return table;
}

}  // namespace pebble
