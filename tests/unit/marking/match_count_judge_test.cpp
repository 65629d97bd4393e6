// The rules that decide a tap: what a faded object does in each form, the count-left box, and
// the make-five test.
#include <gtest/gtest.h>

#include "game/marking/count_left_table.h"
#include "game/marking/make_five_table.h"
#include "game/marking/match_count_rows.h"

using namespace pebble;

TEST(FadedRowTap, EachFormLightsAndOnlyTheTogglingOneUnlights) {
    struct Case {
        FadedForm form;
        const char* tag;
        const char* state;
        int change;
    } cases[] = {
        {FadedForm::LightOnly, "1", "off", 1},  {FadedForm::LightOnly, "1", "on", 0},
        {FadedForm::Toggling, "1", "off", 1},   {FadedForm::Toggling, "1", "on", -1},
        {FadedForm::LightOnly, "", "off", 0},   {FadedForm::Toggling, "0", "on", 0},
        {FadedForm::Toggling, "1", "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fadedTapChange(c.form, c.tag, c.state), c.change)
            << static_cast<int>(c.form) << " tag " << c.tag << " state " << c.state;
}

TEST(CountLeftBox, RightOnlyWithTheModelsCountLitAndTheBoxOfTheRest) {
    struct Case {
        bool open;
        const char* type;
        int num, lit, target;
        BoxVerdict verdict;
    } cases[] = {
        {true, "frame", 2, 3, 3, BoxVerdict::Right},
        // The final answer, but not yet earned: nothing or too little lit.
        {true, "frame", 2, 0, 3, BoxVerdict::Wrong},
        {true, "frame", 3, 2, 3, BoxVerdict::Wrong},
        {true, "frame", 1, 4, 3, BoxVerdict::Wrong},
        {true, "frame", 4, 1, 1, BoxVerdict::Right},
        {true, "frame", 5, 0, 0, BoxVerdict::Right},  // no entry has N 0, so box 5 is never right in play
        {false, "frame", 2, 3, 3, BoxVerdict::Ignored},
        {true, "", 2, 3, 3, BoxVerdict::Ignored},
    };
    for (const auto& c : cases)
        EXPECT_EQ(judgeCountLeftBox(c.open, c.type, c.num, c.lit, c.target), c.verdict)
            << "box " << c.num << " lit " << c.lit << " of " << c.target << " open " << c.open;
}

TEST(MakeFive, BothCountsAtOnce) {
    EXPECT_TRUE(checkMakeFive(3, 2, 3));
    EXPECT_TRUE(checkMakeFive(1, 4, 1));
    EXPECT_TRUE(checkMakeFive(4, 1, 4));
    EXPECT_FALSE(checkMakeFive(4, 2, 3));  // overshoot
    EXPECT_FALSE(checkMakeFive(3, 1, 3));
    EXPECT_FALSE(checkMakeFive(5, 0, 4));  // five lit never solves
    EXPECT_FALSE(checkMakeFive(2, 3, 3));  // five in all, but not split by the hand
}
