// Every grid of the three Latin-grid levels against the rules its pictures must keep: a Latin
// square by rows and columns, the level's fixed blanks, each blank's stored value the one
// completion, a palette that offers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "game/frame/level_scenes.h"
#include "game/frame/level_table.h"
#include "game/puzzles/latin_grid_table.h"

using namespace pebble;

namespace {

// Row i and column i are gathered in one pass. A set drops repeats, so a line is good when n names
// remain: for n = 3, red, green, red leaves two and fails. Nothing here ties one line's names to
// another's, so nine different names would pass too; the test closes that gap by holding each cell
// against the palette. The index is unchecked, so cells must hold n * n names.
bool latin(const std::vector<std::string>& cells, int n) {
    for (int i = 0; i < n; ++i) {
        std::set<std::string> row, col;
        for (int j = 0; j < n; ++j) {
            row.insert(cells[static_cast<std::size_t>(i * n + j)]);
            col.insert(cells[static_cast<std::size_t>(j * n + i)]);
        }
        if (static_cast<int>(row.size()) != n || static_cast<int>(col.size()) != n) return false;
    }
    return true;
}

// How many ways the blanks can be filled from the palette so that the grid is Latin.
int completions(const LatinGridTable& t, const LatinGridEntry& e) {
    // Filling works on a copy, and each blank is overwritten before a grid is judged, so the
    // stored answers cannot sway the count.
    std::vector<std::string> cells = e.cells;
    int count = 0;
    // Each step tries the whole palette in blank k and leaves the rest to the next call, so 3
    // kinds in 3 blanks judge 27 grids and 4 kinds in 5 blanks judge 1024. It is a std::function
    // because the lambda has to call itself by name.
    std::function<void(std::size_t)> fill = [&](std::size_t k) {
        if (k == e.blanks.size()) {
            count += latin(cells, t.size) ? 1 : 0;
            return;
        }
        for (const auto& v : t.palette) {
            // Blanks count from 1: blank 7 of a 3x3 grid is index 6, the first cell of the third
            // row. Nothing is put back afterwards, since the next try overwrites the cell.
            cells[static_cast<std::size_t>(e.blanks[k] - 1)] = v;
            fill(k + 1);
        }
    };
    fill(0);
    return count;
}

// Fits 4x4 grids only: qr and qc give a quarter's top left cell, and the row stride is fixed at 4.
bool quartersHoldAll(const std::vector<std::string>& cells) {
    for (int qr : {0, 2})
        for (int qc : {0, 2}) {
            std::set<std::string> q;
            for (int r = qr; r < qr + 2; ++r)
                for (int c = qc; c < qc + 2; ++c) q.insert(cells[static_cast<std::size_t>(r * 4 + c)]);
            if (q.size() != 4) return false;
        }
    return true;
}

}  // namespace

TEST(LatinGridTable, EveryEntryIsALatinSquareWhoseBlanksHaveOneCompletion) {
    struct Want {
        const char* level;
        int size;
        std::vector<int> blanks;
        std::size_t entries;
    } wants[] = {{"game3-2", 3, {2, 6, 7}, 5}, {"game3-7", 3, {2, 6, 7}, 4}, {"game5-7", 4, {2, 7, 8, 10, 13}, 6}};
    for (const auto& w : wants) {
        const LatinGridTable* t = findRow(latinGridTables(), w.level);
        ASSERT_NE(t, nullptr) << w.level;
        EXPECT_EQ(t->size, w.size);
        ASSERT_EQ(t->entries.size(), w.entries) << w.level;
        const LevelInfo* info = findLevel(w.level);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->kind, "latinGridGame");
        EXPECT_EQ(info->tableSize, static_cast<int>(w.entries)) << w.level;
        std::set<std::string> kinds(t->palette.begin(), t->palette.end());
        EXPECT_EQ(static_cast<int>(kinds.size()), w.size) << w.level;
        for (std::size_t i = 0; i < t->entries.size(); ++i) {
            const auto& e = t->entries[i];
            std::string at = std::string(w.level) + " entry " + std::to_string(i + 1);
            // Asserted before the calls below, because latin() and completions() index the cells
            // by the size without a check.
            ASSERT_EQ(e.cells.size(), static_cast<std::size_t>(w.size * w.size)) << at;
            EXPECT_EQ(e.blanks, w.blanks) << at;
            EXPECT_TRUE(latin(e.cells, w.size)) << at;
            for (const auto& c : e.cells) EXPECT_TRUE(kinds.count(c)) << at << " " << c;
            // The stored grid is Latin and drawn from the palette, so it is itself one completion;
            // a count of 1 therefore means there is no other.
            EXPECT_EQ(completions(*t, e), 1) << at;
        }
    }
}

TEST(LatinGridTable, TheGridsThatRepeatAKindInTheirBlanks) {
    auto blankValues = [](const char* level, int entry) {
        const auto& e = findRow(latinGridTables(), level)->entries[static_cast<std::size_t>(entry - 1)];
        std::vector<std::string> v;
        for (int b : e.blanks) v.push_back(e.cells[static_cast<std::size_t>(b - 1)]);
        return v;
    };
    using V = std::vector<std::string>;
    // Blanks 2, 6 and 7 stand in three different rows and three different columns, so one kind can
    // fill them all.
    EXPECT_EQ(blankValues("game3-2", 2), (V{"red", "red", "red"}));
    EXPECT_EQ(blankValues("game3-2", 4), (V{"green", "green", "green"}));
    EXPECT_EQ(blankValues("game5-7", 4), (V{"watermelon", "gilas", "star", "star", "star"}));
    EXPECT_EQ(blankValues("game5-7", 5), (V{"cake", "cake", "gilas", "gilas", "gilas"}));
    // The 4x4 quarters are not part of the rule: four grids keep them, two do not.
    const auto* t = findRow(latinGridTables(), "game5-7");
    std::vector<bool> quarters;
    for (const auto& e : t->entries) quarters.push_back(quartersHoldAll(e.cells));
    EXPECT_EQ(quarters, (std::vector<bool>{true, true, true, false, false, true}));
    EXPECT_EQ(findLevel("game3-2")->startPuzzle, 4);
    EXPECT_EQ(findLevel("game3-7")->startPuzzle, 1);
    EXPECT_TRUE(findLevel("game3-7")->last);
    EXPECT_TRUE(findLevel("game5-7")->last);
}

TEST(LatinGridTable, ParsingAGrid) {
    // Brackets mark a blank but its value stays among the cells, and the slash takes up no number,
    // so [c] is blank 4.
    LatinGridEntry e = parseLatinGrid("a [b] c / [c] a b");
    EXPECT_EQ(e.cells, (std::vector<std::string>{"a", "b", "c", "c", "a", "b"}));
    EXPECT_EQ(e.blanks, (std::vector<int>{2, 4}));
    EXPECT_EQ(findRow(latinGridTables(), "game3-4"), nullptr);
}
