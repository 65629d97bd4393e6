#pragma once
// The grids of the three Latin-grid levels: every row and column holds each kind once, some cells
// left blank for the child to fill.
#include <string>
#include <vector>

namespace pebble {

struct LatinGridEntry {
    std::vector<std::string> cells;  // row by row from the top left: the value each cell holds
    std::vector<int> blanks;         // numbers (from 1) of the cells left blank, in board order
};

struct LatinGridTable {
    std::string level;
    int size = 3;                      // 3x3 or 4x4
    std::string field;                 // what the cells' values are: "color" or "type"
    std::vector<std::string> palette;  // from left to right
    std::vector<LatinGridEntry> entries;
};

const std::vector<LatinGridTable>& latinGridTables();
// nullptr for a level that has none.
const LatinGridTable* findLatinGridTable(const std::string& level);

// Parses a grid written row by row ("a [b] c / ..."): a value in brackets is a blank.
LatinGridEntry parseLatinGrid(const std::string& text);

}  // namespace pebble
