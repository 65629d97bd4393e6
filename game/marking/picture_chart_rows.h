#pragma once
// The marks of a chart: which cells are lit, how many in each row, and whether every row holds
// exactly its target. Only the number of lit cells of a row counts, not which ones.
#include <cstddef>
#include <vector>

namespace pebble {

class ChartRows {
public:
    ChartRows() = default;
    ChartRows(std::vector<int> targets, std::size_t cellsPerRow);

    std::size_t rows() const { return targets_.size(); }
    std::size_t cellsPerRow() const { return cells_; }
    // Lights an unlit cell or unlights a lit one; returns whether it is lit now. A cell outside
    // the chart changes nothing and reads unlit.
    bool toggle(std::size_t row, std::size_t cell);
    bool lit(std::size_t row, std::size_t cell) const;
    int count(std::size_t row) const;
    int target(std::size_t row) const;
    bool solved() const;

private:
    std::vector<int> targets_;
    std::size_t cells_ = 0;
    std::vector<std::vector<bool>> lit_;
};

}  // namespace pebble
