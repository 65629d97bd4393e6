// Every entry of the three count pair tables against the level's rules: each picture shows its
// card's count, both sides hold the same counts, and the puzzle can always be finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "game/frame/level_scenes.h"
#include "game/frame/level_table.h"
#include "game/frame/picture_sets.h"
#include "game/marking/count_pair_board.h"
#include "game/marking/count_pair_table.h"

using namespace pebble;

namespace {

// One path per line, kept exactly as written. A file that cannot be opened gives an empty set,
// which the test rejects before it looks anything up.
std::set<std::string> inventory() {
    std::set<std::string> out;
    std::ifstream in(std::string(PEBBLE_SOURCE_DIR) + "/assets/inventory.txt");
    std::string line;
    while (std::getline(in, line)) out.insert(line);
    return out;
}

// What each level's table must measure up to: its number of entries, the cards on each side of an
// entry and the right pairs that finish it.
struct Rule {
    std::string level;
    std::size_t entries, perSide;
    int pairs;
};
const Rule rules[] = {{"game1-5", 6, 4, 4}, {"game2-3", 5, 9, 9}, {"game3-5", 6, 4, 4}};

}  // namespace

TEST(CountPairTable, EveryEntryMatchesItsPicturesAndCanBeFinished) {
    auto files = inventory();
    ASSERT_FALSE(files.empty());
    for (const auto& r : rules) {
        SCOPED_TRACE(r.level);
        // The asserts on the two lookups stop the test before a null pointer is used below.
        const CountPairLevel* l = findRow(countPairLevels(), r.level);
        ASSERT_NE(l, nullptr);
        const LevelInfo* info = findLevel(r.level);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->kind, "countPairGame");
        // The level list and the table each state the number of entries, so a new entry has to be
        // added to both.
        EXPECT_EQ(static_cast<std::size_t>(info->tableSize), l->table.size());
        EXPECT_EQ(l->table.size(), r.entries);
        EXPECT_EQ(l->pairs, r.pairs);
        for (const auto& images : l->cardImages) {
            EXPECT_EQ(images.size(), r.perSide);
            for (const auto& f : images) EXPECT_TRUE(files.count(f)) << f;
        }
        for (std::size_t e = 0; e < l->table.size(); ++e) {
            SCOPED_TRACE("entry " + std::to_string(e + 1));
            const auto& entry = l->table[e];
            // For each side, how many cards hold each count. Equal maps mean that every card has a
            // partner on the other side.
            std::map<int, int> bySide[2];
            for (int s = 0; s < 2; ++s) {
                ASSERT_EQ(entry.counts[s].size(), r.perSide);
                ASSERT_EQ(entry.pictures[s].size(), r.perSide);
                for (std::size_t k = 0; k < r.perSide; ++k) {
                    std::string path = countPairPicture(entry.pictures[s][k]);
                    EXPECT_TRUE(files.count(path)) << path;
                    // Ties the picture to the number the judge uses: a child counting the picture
                    // must get the count on the card.
                    EXPECT_EQ(pictureCount(path), entry.counts[s][k]) << path;
                    ++bySide[s][entry.counts[s][k]];
                }
            }
            EXPECT_EQ(bySide[0], bySide[1]);
            if (r.perSide == 4) {
                EXPECT_EQ(bySide[0].size(), 4u) << "four different counts: one partner each";
            } else {
                // Nine cards over five counts, each held once or twice, leave one count single: 4
                // * 2 + 1 = 9.
                EXPECT_EQ(bySide[0].size(), 5u);
                int once = 0;
                for (auto [count, n] : bySide[0]) {
                    EXPECT_TRUE(n == 1 || n == 2) << count;
                    once += n == 1;
                }
                EXPECT_EQ(once, 1);
            }
            // Greedy pairing from either side in card order always finishes in exactly P pairs.
            for (bool fromSide2 : {false, true}) {
                // A new board for each direction, since the first run hides all the cards.
                CountPairBoard b(static_cast<int>(r.perSide), l->pairs);
                b.deal(entry.counts[0], entry.counts[1]);
                int n = static_cast<int>(r.perSide), right = 0;
                for (int a = 0; a < n; ++a) {
                    // Side 2 starts at index n: with nine cards a side, its first card is 9.
                    int first = fromSide2 ? n + a : a;
                    for (int c = 0; c < n; ++c) {
                        int second = fromSide2 ? c : n + c;
                        // Found cards must be skipped. With a count held twice, the second card
                        // would otherwise choose the partner already taken, and that tap would be
                        // ignored.
                        if (!b.cards()[second].shown || b.cards()[second].count != b.cards()[first].count) continue;
                        b.tap(first);
                        // Adds 1 for a right verdict and 0 for any other.
                        right += b.tap(second).verdict == PairVerdict::Right;
                        break;
                    }
                }
                // A card left without a partner makes no taps, so it shows here as a sum that is
                // too small.
                EXPECT_EQ(right, l->pairs);
                EXPECT_TRUE(b.solved());
            }
        }
    }
}
