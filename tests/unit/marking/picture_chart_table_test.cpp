// Every entry of both picture-chart tables against the level's rules: the targets are what the
// picture shows of each row's kind, the pictures exist, and each level keeps its shape.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "game/frame/level_scenes.h"
#include "game/frame/level_table.h"
#include "game/marking/picture_chart_table.h"

using namespace pebble;

namespace {

std::set<std::string> resources() {
    std::set<std::string> out;
    std::ifstream in(std::string(PEBBLE_SOURCE_DIR) + "/assets/inventory.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.insert(line);
    return out;
}

struct Rule {
    std::string level;
    std::size_t entries, rows;
    int startPuzzle;
    int objects;  // shown and hidden together
    std::set<int> shownCounts;
    std::set<int> tints;  // packed 0xRRGGBB of the frame tints an entry may give
};

int pack(const Color& c) {
    auto b = [](double v) { return static_cast<int>(v * 255 + 0.5); };
    return b(c.r) << 16 | b(c.g) << 8 | b(c.b);
}

}  // namespace

TEST(PictureChartTable, EveryEntryAgreesWithItsPicture) {
    const auto files = resources();
    const std::vector<Rule> rules = {
        {"game1-2", 7, 3, 1, 6, {6}, {0x00c6ff}},
        {"game4-2", 6, 4, 6, 7, {4, 7}, {0x00c6ff, 0x0f82a3, 0x1db820}},
    };
    ASSERT_EQ(pictureChartLevels().size(), rules.size());
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.level);
        const PictureChartLevel* l = findRow(pictureChartLevels(), r.level);
        ASSERT_NE(l, nullptr);
        const LevelInfo* info = findLevel(r.level);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->kind, "pictureChartGame");
        EXPECT_EQ(info->startPuzzle, r.startPuzzle);
        ASSERT_EQ(l->table.size(), r.entries);
        EXPECT_EQ(static_cast<std::size_t>(info->tableSize), r.entries);
        for (std::size_t e = 0; e < l->table.size(); ++e) {
            SCOPED_TRACE("entry " + std::to_string(e + 1));
            const PictureChartEntry& entry = l->table[e];
            EXPECT_TRUE(r.tints.count(pack(entry.frameTint)));
            ASSERT_EQ(entry.rows.size(), r.rows);
            int all = 0, shown = 0;
            std::set<std::string> kinds, icons;
            for (const auto& o : entry.objects) {
                EXPECT_TRUE(files.count(chartItemPicture(o.name))) << o.name;
                EXPECT_TRUE(kinds.insert(o.name).second) << o.name << " listed twice";
                EXPECT_LE(o.mirrored, o.shown) << o.name;
                all += o.shown + o.hidden;
                shown += o.shown;
            }
            EXPECT_EQ(all, r.objects);
            EXPECT_TRUE(r.shownCounts.count(shown)) << shown;
            int targets = 0;
            for (const auto& row : entry.rows) {
                EXPECT_TRUE(files.count(chartItemPicture(row.icon))) << row.icon;
                EXPECT_TRUE(icons.insert(row.icon).second) << row.icon << " heads two rows";
                // What a child counts: the shown objects of the row's kind; a chart row has 4 cells.
                EXPECT_EQ(row.target, shownCount(entry.objects, row.icon)) << row.icon;
                EXPECT_GE(row.target, 0);
                EXPECT_LE(row.target, 4);
                targets += row.target;
            }
            // No shown kind is left without a row to count it.
            EXPECT_EQ(targets, shown);
        }
    }
}

TEST(PictureChartTable, TheNamedEdgeEntries) {
    const auto& g12 = findRow(pictureChartLevels(), "game1-2")->table;
    const auto& g42 = findRow(pictureChartLevels(), "game4-2")->table;
    EXPECT_EQ(g12[5].rows[2].target, 0);  // a row of a kind the picture does not show
    EXPECT_EQ(g12[2].rows[0].target, 4);
    // Four of one kind and one hidden object of each of the other three.
    int hidden = 0;
    for (const auto& o : g42[3].objects) hidden += o.hidden;
    EXPECT_EQ(hidden, 3);
    EXPECT_EQ(g42[3].rows[1].target + g42[3].rows[2].target + g42[3].rows[3].target, 0);
    EXPECT_EQ(g42[4].rows[3].target, 4);
    EXPECT_EQ(g42[5].rows[2].target, 0);
    // Entries 3 and 6 mirror one item111 and one item222; entry 6 also one item555.
    for (std::size_t e : {2u, 5u}) {
        int mirrored = 0;
        for (const auto& o : g42[e].objects) mirrored += o.mirrored;
        EXPECT_EQ(mirrored, e == 5 ? 3 : 2);
    }
}

TEST(ChartPicturePlaces, SixAndSevenObjectsSitApartInsideTheFrame) {
    for (std::size_t n : {6u, 7u}) {
        auto places = chartPlaces(n);
        ASSERT_EQ(places.size(), n);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_GE(places[i].scale, 0.35);
            EXPECT_LE(places[i].scale, 0.45);
            // The frame's inner edge is 55 by 113.75 units from its centre; an object is at most 120 px.
            double half = 60 * places[i].scale;
            EXPECT_LE(std::abs(places[i].x) + half, 55);
            EXPECT_LE(std::abs(places[i].y) + half, 113.75);
            for (std::size_t j = 0; j < i; ++j) {
                double gapX = std::abs(places[i].x - places[j].x), gapY = std::abs(places[i].y - places[j].y);
                EXPECT_TRUE(gapX >= 60 * (places[i].scale + places[j].scale) ||
                            gapY >= 60 * (places[i].scale + places[j].scale))
                    << "places " << j << " and " << i << " of " << n << " overlap";
            }
        }
    }
}
