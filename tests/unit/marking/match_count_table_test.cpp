// Every entry of the five marking levels of rows and bars against its level's rules, so that no
// entry contradicts its pictures: stored counts follow the masks and the file names, the model and
// the faded row never share a picture, and each table has the size the level is registered with.
#include <gtest/gtest.h>

#include "game/frame/level_scenes.h"
#include "game/frame/level_table.h"
#include "game/frame/picture_sets.h"
#include "game/marking/bar_sum_table.h"
#include "game/marking/count_left_table.h"
#include "game/marking/make_five_table.h"
#include "game/marking/match_count_table.h"

using namespace pebble;

namespace {
bool isObjectPicture(const std::string& p) {
    return p.rfind("game/1-3/item", 0) == 0 && p.size() > 17 && p.substr(p.size() - 4) == ".png";
}
bool validMask(const SlotMask& m) { return !m.empty() && *m.begin() >= 1 && *m.rbegin() <= rowSlots; }
std::size_t registered(const std::string& level, const std::string& kind) {
    const LevelInfo* info = findLevel(level);
    EXPECT_NE(info, nullptr) << level;
    if (!info) return 0;
    EXPECT_EQ(info->kind, kind) << level;
    return static_cast<std::size_t>(info->tableSize);
}
}  // namespace

TEST(MatchCountTable, CountsFollowTheMasksAndThePicturesDiffer) {
    ASSERT_EQ(matchCountLevels().size(), 2u);
    for (const auto& l : matchCountLevels()) {
        EXPECT_EQ(l.table.size(), registered(l.name, "matchCountGame"));
        EXPECT_EQ(findLevel(l.name)->startPuzzle, 1);
        // Loading starts with one object to match.
        EXPECT_EQ(l.table.front().count, 1) << l.name;
        for (std::size_t e = 0; e < l.table.size(); ++e) {
            SCOPED_TRACE(l.name + " entry " + std::to_string(e + 1));
            const auto& entry = l.table[e];
            EXPECT_TRUE(validMask(entry.shown));
            EXPECT_EQ(static_cast<std::size_t>(entry.count), entry.shown.size());
            EXPECT_TRUE(isObjectPicture(entry.model)) << entry.model;
            EXPECT_TRUE(isObjectPicture(entry.faded)) << entry.faded;
            EXPECT_NE(entry.model, entry.faded);
        }
    }
    // The masks that place the model: slot 5 alone, and slots 3 and 4 of game1-3's entry 8.
    EXPECT_EQ(findRow(matchCountLevels(), "game1-3")->table[0].shown, SlotMask({5}));
    EXPECT_EQ(findRow(matchCountLevels(), "game1-3")->table[7].shown, SlotMask({3, 4}));
}

TEST(CountLeftTable, EveryRightBoxIsOneToFourAndEntrySevenStarts) {
    const auto& table = countLeftTable();
    EXPECT_EQ(table.size(), registered("game6-1", "countLeftGame"));
    EXPECT_EQ(findLevel("game6-1")->startPuzzle, 7);
    EXPECT_EQ(table[6].shown, SlotMask({1, 3, 5}));
    for (std::size_t e = 0; e < table.size(); ++e) {
        SCOPED_TRACE("entry " + std::to_string(e + 1));
        const auto& entry = table[e];
        EXPECT_TRUE(validMask(entry.shown));
        EXPECT_EQ(static_cast<std::size_t>(entry.count), entry.shown.size());
        // Box 5 is never right: at least one object is to be lit.
        EXPECT_GE(entry.count, 1);
        EXPECT_LE(entry.count, 4);
        EXPECT_TRUE(isObjectPicture(entry.model));
        EXPECT_TRUE(isObjectPicture(entry.faded));
        EXPECT_NE(entry.model, entry.faded);
    }
}

TEST(MakeFiveTable, FingersFollowTheHandDrawing) {
    const auto& table = makeFiveTable();
    EXPECT_EQ(table.size(), registered("game6-3", "makeFiveGame"));
    for (std::size_t e = 0; e < table.size(); ++e) {
        SCOPED_TRACE("entry " + std::to_string(e + 1));
        const auto& entry = table[e];
        EXPECT_EQ(entry.fingerCount, pictureCount(entry.hand)) << entry.hand;
        EXPECT_EQ(entry.hand.rfind("game/1-4/hand", 0), 0u);
        EXPECT_GE(entry.fingerCount, 1);
        EXPECT_LE(entry.fingerCount, makeFiveSquares);
        EXPECT_TRUE(isObjectPicture(entry.object));
    }
}

TEST(BarSumTable, SumsFollowTheGroupPicturesAndFitTheBar) {
    const auto& table = barSumTable();
    EXPECT_EQ(table.size(), registered("game6-5", "barSumGame"));
    EXPECT_TRUE(findLevel("game6-5")->last);
    for (std::size_t e = 0; e < table.size(); ++e) {
        SCOPED_TRACE("entry " + std::to_string(e + 1));
        const auto& entry = table[e];
        int a = pictureCount(entry.a), b = pictureCount(entry.b);
        EXPECT_GE(a, 1);
        EXPECT_GE(b, 1);
        EXPECT_EQ(entry.sumTarget, a + b);
        EXPECT_LE(entry.sumTarget, barSumSquares);
        EXPECT_GT(entry.bFactor, 0);
        EXPECT_LE(entry.bFactor, 1);
    }
    EXPECT_DOUBLE_EQ(table[3].bFactor, 0.85);
    EXPECT_DOUBLE_EQ(table[4].bFactor, 0.8);
}
