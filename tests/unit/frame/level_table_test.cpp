// The 36 levels: names, homes, neighbours, backgrounds, table sizes and where play starts.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/frame/level_table.h"

using namespace pebble;

namespace {
// Builds a level name from home and number: lvl(5, 7) is "game5-7".
std::string lvl(int h, int k) { return "game" + std::to_string(h) + "-" + std::to_string(k); }
}  // namespace

TEST(LevelTable, HomesHoldTheirLevelsInOrderAndTheArrowsStepOverTheGaps) {
    // The expected numbers of each home, in playing order. Home 5 has no 5 and home 6 no 4, so a
    // neighbour has to be looked up in the list and not reckoned as number plus or minus one:
    // after game5-4 comes game5-6, and before game6-5 comes game6-3.
    const std::map<int, std::vector<int>> homes = {{1, {1, 2, 3, 4, 5, 6, 7}}, {2, {1, 2, 3, 4, 5, 6}},
                                                   {3, {1, 2, 3, 4, 5, 6, 7}}, {4, {1, 2, 3, 4, 5, 6}},
                                                   {5, {1, 2, 3, 4, 6, 7}},    {6, {1, 2, 3, 5}}};
    ASSERT_EQ(levelTable().size(), 36u);
    // Collects distinct names. Together with the size check above, 36 names found in a table of 36
    // rows leave no row unaccounted for.
    std::set<std::string> seen;
    for (auto& [home, numbers] : homes) {
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            std::string name = lvl(home, numbers[i]);
            const LevelInfo* l = findLevel(name);
            ASSERT_NE(l, nullptr) << name;
            seen.insert(name);
            EXPECT_EQ(l->home, home) << name;
            EXPECT_EQ(l->number, numbers[i]) << name;
            // First and last go by position in the list, not by number: game6-5 is the last of its
            // home as its fourth level. The first level's previous scene is the menu.
            EXPECT_EQ(l->first, i == 0) << name;
            EXPECT_EQ(l->last, i + 1 == numbers.size()) << name;
            EXPECT_EQ(l->previous, i == 0 ? "gamemenu" : lvl(home, numbers[i - 1])) << name;
            EXPECT_EQ(l->next, i + 1 == numbers.size() ? "" : lvl(home, numbers[i + 1])) << name;
        }
    }
    EXPECT_EQ(seen.size(), 36u);
    // The two gaps give a null pointer like any unknown name, and so does the menu, which is a
    // scene but no level. Code that looks up a name from elsewhere has to check the result.
    EXPECT_EQ(findLevel("game5-5"), nullptr);
    EXPECT_EQ(findLevel("game6-4"), nullptr);
    EXPECT_EQ(findLevel("gamemenu"), nullptr);
}

TEST(LevelTable, Backgrounds) {
    // Grouped by picture, with 18, 14, 3 and 1 levels. A level moved to another background has to
    // move between these lists as well.
    const std::map<std::string, std::vector<std::string>> byFile = {
        {"background/a4.jpg",
         {"game1-4", "game1-5", "game1-7", "game2-3", "game2-4", "game2-5", "game2-6", "game3-1", "game3-3", "game3-5",
          "game3-6", "game4-1", "game4-4", "game4-5", "game4-6", "game5-2", "game5-6", "game6-2"}},
        {"background/a3.jpg",
         {"game1-3", "game1-6", "game2-1", "game2-2", "game3-2", "game3-4", "game3-7", "game4-3", "game5-3", "game5-4",
          "game5-7", "game6-1", "game6-3", "game6-5"}},
        {"background/game1.jpg", {"game1-2", "game4-2", "game5-1"}},
        {"background/a2.jpg", {"game1-1"}},
    };
    std::size_t count = 0;
    for (auto& [file, levels] : byFile)
        for (auto& name : levels) {
            ASSERT_NE(findLevel(name), nullptr) << name;
            EXPECT_EQ(findLevel(name)->background, file) << name;
            ++count;
        }
    // The loop above checks just the names listed, so this total notices when one has been dropped
    // from the lists.
    EXPECT_EQ(count, 36u);
}

TEST(LevelTable, TableSizesStartEntriesRulesAndDeviations) {
    // n is the number of puzzles in the level's table and start the entry played first, counted
    // from 1. Most levels start at 1; game3-2 starts at 4 of 5, while game3-3, game4-2 and game6-1
    // start at their last entry.
    struct Row {
        const char* name;
        const char* kind;
        int n, start;
    };
    const Row rows[] = {
        {"game1-1", "trainColoringGame", 3, 1}, {"game1-2", "pictureChartGame", 7, 1},
        {"game1-3", "matchCountGame", 9, 1},    {"game1-4", "handCardGame", 8, 1},
        {"game1-5", "countPairGame", 6, 1},     {"game1-6", "repeatingRowGame", 5, 1},
        {"game1-7", "twoPanelPickGame", 7, 1},  {"game2-1", "matchCountGame", 9, 1},
        {"game2-2", "patternRowGame", 6, 1},    {"game2-3", "countPairGame", 5, 1},
        {"game2-4", "twoPanelPickGame", 8, 1},  {"game2-5", "handCardGame", 10, 1},
        {"game2-6", "handCardGame", 8, 1},      {"game3-1", "twoPanelPickGame", 8, 1},
        {"game3-2", "latinGridGame", 5, 4},     {"game3-3", "handCardGame", 8, 8},
        {"game3-4", "patternRowGame", 5, 1},    {"game3-5", "countPairGame", 6, 1},
        {"game3-6", "twoPanelPickGame", 8, 1},  {"game3-7", "latinGridGame", 4, 1},
        {"game4-1", "twoPanelPickGame", 8, 1},  {"game4-2", "pictureChartGame", 6, 6},
        {"game4-3", "patternRowGame", 3, 1},    {"game4-4", "twoPanelPickGame", 6, 1},
        {"game4-5", "handCardGame", 10, 1},     {"game4-6", "twoPanelPickGame", 6, 1},
        {"game5-1", "tallyTableGame", 6, 1},    {"game5-2", "onePanelPickGame", 8, 1},
        {"game5-3", "patternChoiceGame", 6, 1}, {"game5-4", "missingCountGame", 8, 1},
        {"game5-6", "twoPanelPickGame", 6, 1},  {"game5-7", "latinGridGame", 6, 1},
        {"game6-1", "countLeftGame", 7, 7},     {"game6-2", "twoPanelPickGame", 4, 1},
        {"game6-3", "makeFiveGame", 8, 1},      {"game6-5", "barSumGame", 8, 1},
    };
    // Holds just the exceptions. A level missing here is expected to use Pick, so giving one
    // another rule in the table fails the test until it is entered here; the deviations below work
    // the same way with None.
    const std::map<std::string, NextEntryRule> rules = {{"game1-1", NextEntryRule::Cycle},
                                                        {"game4-3", NextEntryRule::Cycle},
                                                        {"game4-6", NextEntryRule::PickFirstAsMiddle}};
    const std::map<std::string, FrameDeviation> deviations = {
        {"game1-1", FrameDeviation::OpeningBuiltByCreate},
        {"game1-2", FrameDeviation::ArrowsBeforeFirstPuzzle},
        {"game1-4", FrameDeviation::ArrowsBeforeFirstPuzzle},
        {"game4-3", FrameDeviation::PlainHeaderButtons}};
    for (const Row& r : rows) {
        const LevelInfo* l = findLevel(r.name);
        ASSERT_NE(l, nullptr) << r.name;
        EXPECT_EQ(l->kind, r.kind) << r.name;
        EXPECT_EQ(l->tableSize, r.n) << r.name;
        EXPECT_EQ(l->startPuzzle, r.start) << r.name;
        // at() is reached only after count() has found the name, as it would throw for a level
        // without an exception.
        auto rule = rules.count(r.name) ? rules.at(r.name) : NextEntryRule::Pick;
        EXPECT_EQ(l->nextEntry, rule) << r.name;
        auto dev = deviations.count(r.name) ? deviations.at(r.name) : FrameDeviation::None;
        EXPECT_EQ(l->deviation, dev) << r.name;
    }
}
