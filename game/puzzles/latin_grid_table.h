#pragma once
// The grids of the three Latin-grid levels: every row and column holds each kind once, some cells
// left blank for the child to fill.
#include <map>
#include <string>
#include <vector>

#include "game/frame/tap_bounce.h"

namespace pebble {

struct LatinGridEntry {
    std::vector<std::string> cells;  // row by row from the top left: the value each cell holds
    std::vector<int> blanks;         // numbers (from 1) of the cells left blank, in board order
};

// How a level draws its cells and pieces.
enum class LatinGridLook {
    Apples,         // apples of three colours; a placed piece is the apple of its colour
    ColourSquares,  // squares of colour; a right board turns every cell green
    Pictures,       // a picture for each value
};

struct LatinGridSize {
    double w, h;
};

struct LatinGridTable {
    std::string name;
    int size = 3;                      // 3x3 or 4x4
    std::string field;                 // what the cells' values are: "color" or "type"
    std::vector<std::string> palette;  // from left to right
    std::vector<LatinGridEntry> entries;
    LatinGridLook look = LatinGridLook::Apples;
    BounceScale paletteBounce;
    // Colour squares: each cell's size, cell 1 first, measured on the grid.
    std::vector<LatinGridSize> cellSizes;
    // The green fields behind right pieces, by cell, in content units on screen (40 by 40 where
    // a cell has none); colour squares have none.
    std::map<int, LatinGridSize> blockSizes;
    // The pictures: the grid's frame, the frame behind the palette, each value's picture (apples
    // and pictures) and the one picture a colour square's piece is tinted on.
    std::string framePicture;
    std::string paletteFramePicture;
    std::map<std::string, std::string> valuePictures;
    std::string tintedPiecePicture;
};

const std::vector<LatinGridTable>& latinGridTables();

// Parses a grid written row by row ("a [b] c / ..."): a value in brackets is a blank.
LatinGridEntry parseLatinGrid(const std::string& text);

}  // namespace pebble
