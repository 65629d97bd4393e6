// Every entry of the pattern choice table: the strip shows its unit twice, and the stored option
// is the one and only option that continues it.
#include <gtest/gtest.h>

#include <set>

#include "game/frame/level_table.h"
#include "game/puzzles/pattern_choice_table.h"

using namespace pebble;

TEST(PatternChoiceTable, TheStoredOptionAloneContinuesTheStrip) {
    const auto& table = patternChoiceTable();
    const LevelInfo* info = findLevel("game5-3");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->kind, "patternChoiceGame");
    ASSERT_EQ(table.size(), static_cast<std::size_t>(info->tableSize));
    const std::set<std::string> fiveColours{"red", "green", "blue", "yellow", "pink"};
    for (std::size_t e = 0; e < table.size(); ++e) {
        SCOPED_TRACE("entry " + std::to_string(e + 1));
        const auto& entry = table[e];
        // The unit is three cells long, so cells 1 to 3 must return as cells 4 to 6.
        for (int c = 0; c < 3; ++c) EXPECT_EQ(entry.strip[c], entry.strip[c + 3]);
        for (const auto& c : entry.strip) EXPECT_TRUE(fiveColours.count(c)) << c;
        int continuing = 0;
        // Options are numbered from 1, as rightOption is, hence the n - 1 for the index.
        for (int n = 1; n <= 3; ++n) {
            const auto& o = entry.options[n - 1];
            for (const auto& c : o) EXPECT_TRUE(fiveColours.count(c)) << c;
            // After two whole units the next three cells are the unit again, so an option
            // continues the strip only when it matches cell by cell; the same colours in another
            // order do not count.
            bool continues = o[0] == entry.strip[0] && o[1] == entry.strip[1] && o[2] == entry.strip[2];
            continuing += continues;
            EXPECT_EQ(continues, n == entry.rightOption) << "option " << n;
        }
        // Catches what the comparisons above let through: a rightOption outside 1 to 3 with no
        // option continuing would pass each of them.
        EXPECT_EQ(continuing, 1);
    }
}

TEST(PatternChoiceTable, NamedColoursAndAnUnknownName) {
    EXPECT_EQ(namedColour("pink"), (Color{1, 0, 1}));
    EXPECT_EQ(namedColour("brown"), (Color{0.8, 0.3, 0.05}));
    // An unknown name comes back as white, so the colour alone cannot tell that the name was
    // unknown; isNamedColour can.
    EXPECT_EQ(namedColour("purple"), (Color{1, 1, 1}));
    EXPECT_FALSE(isNamedColour("purple"));
}
