#include "game/quizzes/one_panel_table.h"

namespace pebble {

namespace {
// The four orders of the numbers; entry k shares its order with entry k + 4.
constexpr std::array<std::array<int, 5>, 4> orders = {{
    {1, 2, 4, 3, 5},
    {4, 3, 1, 2, 5},
    {2, 5, 3, 1, 4},
    {1, 2, 3, 4, 5},
}};

OnePanelEntry entry(int k, int d, int drawing) { return {d, drawing, orders[(k - 1) % 4], 5 - d}; }
}  // namespace

const std::vector<OnePanelEntry>& onePanelTable() {
    static const std::vector<OnePanelEntry> table = {
        entry(1, 2, 2), entry(2, 4, 2), entry(3, 1, 2), entry(4, 3, 2),
        entry(5, 3, 3), entry(6, 1, 4), entry(7, 4, 5), entry(8, 2, 5),
    };
    return table;
}

}  // namespace pebble
