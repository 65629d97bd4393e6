// Every entry of the three pattern-row levels against the row's rules, so that no entry
// contradicts its pictures: the palette offers every expected piece, every piece has its picture
// in the resources, the boards use the five board colours only, and the table sizes agree with
// the level table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "game/frame/level_scenes.h"
#include "game/frame/level_table.h"
#include "game/puzzles/fill_blanks_colors.h"
#include "game/puzzles/pattern_row_table.h"

using namespace pebble;

namespace {

std::set<std::string> inventory() {
    std::set<std::string> out;
    std::ifstream in(std::filesystem::path(PEBBLE_SOURCE_DIR) / "assets" / "inventory.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.insert(line);
    return out;
}

}  // namespace

TEST(PatternRowTable, EveryEntryCanBeCompletedFromItsPalette) {
    const std::set<std::string> boardColours = {"red", "green", "blue", "yellow", "pink"};
    const auto pictures = inventory();
    struct Want {
        const char* name;
        std::size_t entries, slots;
    };
    for (const Want& w : {Want{"game2-2", 6, 6}, Want{"game3-4", 5, 6}, Want{"game4-3", 3, 3}}) {
        const PatternRowLevel* l = findRow(patternRowLevels(), w.name);
        ASSERT_NE(l, nullptr) << w.name;
        const LevelInfo* info = findLevel(w.name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->kind, "patternRowGame");
        EXPECT_EQ(static_cast<std::size_t>(info->tableSize), l->entries.size()) << w.name;
        ASSERT_EQ(l->entries.size(), w.entries) << w.name;
        for (std::size_t e = 0; e < l->entries.size(); ++e) {
            SCOPED_TRACE(std::string(w.name) + " entry " + std::to_string(e + 1));
            const auto& entry = l->entries[e];
            EXPECT_EQ(entry.palette.size(), w.slots);
            std::vector<PatternPiece> all(entry.unit.begin(), entry.unit.end());
            all.insert(all.end(), entry.palette.begin(), entry.palette.end());
            for (const auto& p : all) {
                EXPECT_TRUE(boardColours.count(p.color)) << p.color;
                EXPECT_TRUE(namedColor(p.color).has_value()) << p.color;
                std::string pic = patternPicture(*l, p);
                EXPECT_TRUE(pictures.count(pic)) << p.type << " " << p.color << " -> '" << pic << "'";
            }
            for (const auto& u : entry.unit)
                EXPECT_NE(std::find(entry.palette.begin(), entry.palette.end(), u), entry.palette.end())
                    << "not offered: " << u.type << " " << u.color;
        }
    }
}

TEST(PatternRowTable, TheLeafLevelsPicturesCarryTheApplesColours) {
    const PatternRowLevel& l = *findRow(patternRowLevels(), "game4-3");
    EXPECT_EQ(l.entries[0].unit, l.entries[1].unit);  // the leaves twice in a row
    EXPECT_EQ(l.entries[0].palette, l.entries[1].palette);
    // The apples are not tinted: the picture is the colour. The yellow one is offered, expected nowhere.
    for (const auto& [colour, pic] : {std::pair{"red", "game/4-3/apple1.png"}, std::pair{"green", "game/4-3/apple2.png"},
                                      std::pair{"yellow", "game/4-3/apple3.png"}}) {
        PatternPiece apple{"s", colour};
        EXPECT_EQ(patternPicture(l, apple), pic);
        EXPECT_FALSE(patternTint(l, apple).has_value());
    }
    const auto& apples = l.entries[2];
    PatternPiece yellow{"s", "yellow"};
    EXPECT_NE(std::find(apples.palette.begin(), apples.palette.end(), yellow), apples.palette.end());
    EXPECT_EQ(std::find(apples.unit.begin(), apples.unit.end(), yellow), apples.unit.end());
    // A leaf is tinted in its colour.
    EXPECT_EQ(patternTint(l, PatternPiece{"t", "green"}), namedColor("green"));
    // A piece the level has no picture for shows nothing rather than some other picture.
    EXPECT_EQ(patternPicture(l, PatternPiece{"s", "blue"}), "");
    EXPECT_EQ(patternPicture(*findRow(patternRowLevels(), "game2-2"), PatternPiece{"x", "red"}), "");
}

TEST(PatternRowTable, LevelsAnswerAsTheirRowsDo) {
    const auto& a = *findRow(patternRowLevels(), "game2-2");
    const auto& b = *findRow(patternRowLevels(), "game3-4");
    const auto& c = *findRow(patternRowLevels(), "game4-3");
    EXPECT_TRUE(a.resetAll && a.selectSound && a.praise && a.warning && a.rightBlankMarks);
    EXPECT_FALSE(b.resetAll);
    EXPECT_TRUE(b.selectSound && b.praise && b.warning && b.rightBlankMarks);
    EXPECT_TRUE(c.resetAll);
    EXPECT_FALSE(c.selectSound || c.praise || c.warning || c.rightBlankMarks);
    EXPECT_DOUBLE_EQ(a.cellScale, 0.3);
    EXPECT_DOUBLE_EQ(b.cellScale, 0.3);
    EXPECT_DOUBLE_EQ(c.cellScale, 0.2);
    EXPECT_EQ(findLevel("game4-3")->nextEntry, NextEntryRule::Cycle);
    EXPECT_EQ(findRow(patternRowLevels(), "game1-1"), nullptr);
}
