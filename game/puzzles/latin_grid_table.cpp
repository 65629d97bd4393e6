/*
 * Turns grids written as short strings into cell values and blank numbers, and serves the level
 * tables built from them. latinGridTables() fills its list on the first call, running
 * parseLatinGrid on each string, and returns the same list from then on. References into it
 * therefore stay valid until the program ends, which matters to a game that keeps one.
 */
#include "game/puzzles/latin_grid_table.h"

#include <sstream>

namespace pebble {

// Splits on whitespace alone, so a slash needs a space on both sides and a value cannot contain
// one. "yellow [green] red / green red [yellow]" gives six values with blanks 2 and 6. Rows are
// not counted here, yet the text must hold size * size values, since the game reads them by cell
// number.
LatinGridEntry parseLatinGrid(const std::string& text) {
    LatinGridEntry e;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        if (word == "/") continue;
        // The brackets need at least one character between them: "[]" has size 2 and is kept as an
        // ordinary value.
        if (word.size() > 2 && word.front() == '[' && word.back() == ']') {
            e.cells.push_back(word.substr(1, word.size() - 2));
            // The value goes in first, so the new size is the cell's number counted from 1.
            e.blanks.push_back(static_cast<int>(e.cells.size()));
        } else {
            e.cells.push_back(word);
        }
    }
    return e;
}

const std::vector<LatinGridTable>& latinGridTables() {
    static const std::vector<LatinGridTable> tables = [] {
        auto entries = [](std::initializer_list<const char*> rows) {
            std::vector<LatinGridEntry> v;
            for (const char* r : rows) v.push_back(parseLatinGrid(r));
            return v;
        };
        using L = LatinGridLook;
        const std::string paletteFrame = "game/1-4/frame1.png";
        // Fields are filled by position, so each table must follow the order of the struct. The
        // grids of a table leave the same cells blank: 2, 6 and 7 in the 3x3 ones, 2, 7, 8, 10 and
        // 13 in the 4x4 one. blockSizes is keyed by those numbers, so an apple or picture grid
        // with another cell blank would get the default block there.
        return std::vector<LatinGridTable>{
            {"game3-2", 3, "color", {"red", "green", "yellow"},
             entries({"yellow [green] red / green red [yellow] / [red] yellow green",
                      "green [red] yellow / yellow green [red] / [red] yellow green",
                      "green [yellow] red / yellow red [green] / [red] green yellow",
                      "red [green] yellow / yellow red [green] / [green] yellow red",
                      "green [red] yellow / red yellow [green] / [yellow] green red"}),
             L::Apples, {0.3, 0.35}, {},
             {{2, {46, 44.5}}, {6, {45.2, 46.6}}, {7, {44.5, 44}}},
             "game/3-2/frame1.png", paletteFrame,
             {{"red", "game/3-2/apple1.png"}, {"green", "game/3-2/apple2.png"}, {"yellow", "game/3-2/apple3.png"}},
             ""},
            {"game3-7", 3, "color", {"red", "green", "yellow"},
             entries({"red [yellow] green / yellow green [red] / [green] red yellow",
                      "red [green] yellow / green yellow [red] / [yellow] red green",
                      "yellow [red] green / red green [yellow] / [green] yellow red",
                      "green [yellow] red / yellow red [green] / [red] green yellow"}),
             L::ColourSquares, {0.4, 0.45},
             {{44.4, 44.4}, {46, 44.4}, {44.6, 44.4}, {44.4, 46.4}, {46, 46.5}, {45, 46.5}, {44.4, 44}, {45.8, 44.2},
              {45.5, 44}},
             {}, "game/3-2/frame1.png", paletteFrame, {}, "game/1-1/color.png"},
            {"game5-7", 4, "type", {"cake", "watermelon", "star", "gilas"},
             entries({"cake [watermelon] gilas star / gilas star [cake] [watermelon] / "
                      "watermelon [cake] star gilas / [star] gilas watermelon cake",
                      "star [watermelon] gilas cake / gilas cake [star] [watermelon] / "
                      "watermelon [star] cake gilas / [cake] gilas watermelon star",
                      "watermelon [cake] star gilas / star gilas [watermelon] [cake] / "
                      "gilas [watermelon] cake star / [cake] star gilas watermelon",
                      "gilas [watermelon] star cake / watermelon cake [gilas] [star] / "
                      "cake [star] watermelon gilas / [star] gilas cake watermelon",
                      "star [cake] gilas watermelon / watermelon star [cake] [gilas] / "
                      "cake [gilas] watermelon star / [gilas] watermelon star cake",
                      "cake [star] gilas watermelon / watermelon gilas [star] [cake] / "
                      "star [watermelon] cake gilas / [gilas] cake watermelon star"}),
             L::Pictures, {0.3, 0.4}, {},
             {{2, {37, 36}}, {7, {36, 37.5}}, {8, {36, 37.5}}, {10, {36.6, 35}}, {13, {36, 36}}},
             "game/5-7/frame.png", paletteFrame,
             {{"cake", "game/5-7/cake.png"}, {"watermelon", "game/5-7/watermelon.png"}, {"star", "game/5-7/star.png"},
              {"gilas", "game/5-7/gilas.png"}},
             ""},
        };
    }();
    return tables;
}

}  // namespace pebble
