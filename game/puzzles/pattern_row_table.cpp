/*
 * Holds the content of the three pattern-row levels and turns a piece into what is drawn.
 * makeLevels writes the entries and the settings that depart from the struct's defaults, and
 * patternRowLevels keeps the result for the life of the program. patternPicture and patternTint
 * then split a piece's look between a picture path and a colour, depending on whether the level
 * uses leaves.
 */
#include "game/puzzles/pattern_row_table.h"

#include "game/puzzles/fill_blanks_colors.h"

namespace pebble {

namespace {

PatternPiece p(const char* type, const char* color) { return {type, color}; }

// Each piece of a unit must also be in that entry's palette, or the row could not be completed.
// The palette may list a unit's repeated piece just once: the unit red t, red t, yellow c in
// game3-4 has a single red t, which then has to answer both blank 7 and blank 8.
std::vector<PatternRowLevel> makeLevels() {
    PatternRowLevel g22{.name = "game2-2"};
    g22.entries = {
        {{p("t", "red"), p("s", "green"), p("c", "yellow")},
         {p("t", "red"), p("s", "blue"), p("t", "yellow"), p("s", "pink"), p("s", "green"), p("c", "yellow")}},
        {{p("c", "yellow"), p("t", "red"), p("c", "blue")},
         {p("t", "red"), p("c", "yellow"), p("t", "blue"), p("t", "yellow"), p("s", "green"), p("c", "blue")}},
        {{p("t", "red"), p("s", "blue"), p("c", "yellow")},
         {p("t", "red"), p("s", "yellow"), p("t", "blue"), p("t", "green"), p("s", "blue"), p("c", "yellow")}},
        {{p("c", "yellow"), p("t", "yellow"), p("t", "red")},
         {p("t", "red"), p("s", "blue"), p("t", "yellow"), p("s", "pink"), p("s", "green"), p("c", "yellow")}},
        {{p("c", "red"), p("s", "green"), p("t", "green")},
         {p("t", "green"), p("c", "red"), p("t", "blue"), p("t", "yellow"), p("s", "green"), p("c", "blue")}},
        {{p("c", "red"), p("c", "green"), p("c", "blue")},
         {p("c", "blue"), p("s", "yellow"), p("c", "green"), p("t", "green"), p("s", "blue"), p("c", "red")}},
    };

    // Members left out of the initialiser keep their header defaults, so this level differs from
    // game2-2 only in resetAll and its entries.
    PatternRowLevel g34{.name = "game3-4", .resetAll = false};
    g34.entries = {
        {{p("t", "red"), p("s", "green"), p("c", "yellow")},
         {p("t", "red"), p("s", "blue"), p("t", "yellow"), p("s", "pink"), p("s", "green"), p("c", "yellow")}},
        {{p("c", "yellow"), p("t", "red"), p("c", "blue")},
         {p("t", "red"), p("c", "yellow"), p("t", "blue"), p("t", "red"), p("s", "green"), p("c", "blue")}},
        {{p("s", "yellow"), p("c", "green"), p("t", "blue")},
         {p("t", "yellow"), p("c", "green"), p("t", "blue"), p("c", "red"), p("s", "yellow"), p("c", "blue")}},
        {{p("t", "red"), p("t", "red"), p("c", "yellow")},
         {p("t", "green"), p("c", "red"), p("t", "blue"), p("c", "yellow"), p("s", "pink"), p("t", "red")}},
        {{p("t", "pink"), p("c", "yellow"), p("c", "red")},
         {p("t", "green"), p("c", "red"), p("t", "pink"), p("c", "yellow"), p("s", "blue"), p("t", "yellow")}},
    };

    // Designated initialisers must follow the order in which the struct declares its members.
    PatternRowLevel g43{.name = "game4-3",
                        .cellScale = 0.2,
                        .selectSound = false,
                        .praise = false,
                        .warning = false,
                        .rightBlankMarks = false,
                        .leaves = true};
    // Used for the first two entries, so the same puzzle comes twice before the apples.
    PatternRowEntry leaves{{p("t", "red"), p("t", "green"), p("t", "yellow")},
                           {p("t", "red"), p("t", "green"), p("t", "yellow")}};
    g43.entries = {
        leaves,
        leaves,
        {{p("s", "red"), p("s", "green"), p("s", "green")}, {p("s", "red"), p("s", "green"), p("s", "yellow")}},
    };
    return {g22, g34, g43};
}

}  // namespace

const std::vector<PatternRowLevel>& patternRowLevels() {
    // Built on the first call and never changed after it, so references into the list stay valid;
    // PatternRowGame holds one to its level.
    static const std::vector<PatternRowLevel> levels = makeLevels();
    return levels;
}

// In the shape levels only the type picks the picture, and the colour comes from patternTint. A
// red s gives 2.png there, but apple1.png in the leaf level.
std::string patternPicture(const PatternRowLevel& level, const PatternPiece& piece) {
    if (level.leaves) {
        if (piece.type == "t") return "game/4-3/barg.png";
        if (piece.type == "s") {
            if (piece.color == "red") return "game/4-3/apple1.png";
            if (piece.color == "green") return "game/4-3/apple2.png";
            if (piece.color == "yellow") return "game/4-3/apple3.png";
        }
        // Reached by a "c", or by an apple in a colour other than red, green or yellow, such as
        // pink.
        return "";
    }
    if (piece.type == "t") return "game/2-2/1.png";
    if (piece.type == "s") return "game/2-2/2.png";
    if (piece.type == "c") return "game/2-2/3.png";
    return "";
}

// A leaf is tinted like a shape, since its single picture serves each colour.
std::optional<Color> patternTint(const PatternRowLevel& level, const PatternPiece& piece) {
    // The apples are drawn in their colours.
    if (level.leaves && piece.type == "s") return std::nullopt;
    return namedColor(piece.color);
}

}  // namespace pebble
