/*
 * Keeps one flag per chart cell and counts a row's flags on demand, so no stored total can drift
 * from the marks.
 */
#include "game/marking/picture_chart_rows.h"

#include <algorithm>

namespace pebble {

// The row count comes from the member targets_, which must stay declared before lit_, as the
// parameter is already moved from.
ChartRows::ChartRows(std::vector<int> targets, std::size_t cellsPerRow)
    : targets_(std::move(targets)), cells_(cellsPerRow), lit_(targets_.size(), std::vector<bool>(cellsPerRow)) {}

bool ChartRows::toggle(std::size_t row, std::size_t cell) {
    if (row >= lit_.size() || cell >= cells_) return false;
    lit_[row][cell] = !lit_[row][cell];
    return lit_[row][cell];
}

bool ChartRows::lit(std::size_t row, std::size_t cell) const {
    return row < lit_.size() && cell < cells_ && lit_[row][cell];
}

int ChartRows::count(std::size_t row) const {
    if (row >= lit_.size()) return 0;
    return static_cast<int>(std::count(lit_[row].begin(), lit_[row].end(), true));
}

int ChartRows::target(std::size_t row) const { return row < targets_.size() ? targets_[row] : 0; }

bool ChartRows::solved() const {
    // A chart without rows would otherwise pass the loop unchallenged and read as solved.
    if (targets_.empty()) return false;
    for (std::size_t r = 0; r < targets_.size(); ++r)
        if (count(r) != targets_[r]) return false;
    return true;
}

}  // namespace pebble
