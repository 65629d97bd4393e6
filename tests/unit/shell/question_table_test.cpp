/*
 * Checks that findSound turns a scene name such as game4-2 into the path of its question clip, and
 * that questionTable holds the same 36 levels. The expected paths are worked out from kLevels and
 * kBase, which are written out apart from the table under test, so a new level has to be entered
 * in both places.
 */
#include "game/shell/question_table.h"

#include <set>

#include <gtest/gtest.h>

namespace pebble {
namespace {

// The levels of each home, with the two gaps (home 5 level 5, home 6 level 4).
const std::vector<std::vector<int>> kLevels = {
    {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7},
    {1, 2, 3, 4, 5, 6},    {1, 2, 3, 4, 6, 7}, {1, 2, 3, 5},
};
// Clip number = base of the home + level, so home 4 level 2 is 20 + 2 = GQ22. Each base adds the
// highest level number of the home before it, not its count of levels: home 5 has six levels but
// ends at 7, so home 6 starts from 26 + 7 = 33.
constexpr int kBase[] = {0, 7, 13, 20, 26, 33};

TEST(QuestionTable, EveryLevelAsksItsOwnClipByHomeBaseAndLevel) {
    std::set<std::string> clips;
    int levels = 0;
    for (int h = 1; h <= 6; ++h) {
        for (int k : kLevels[h - 1]) {
            ++levels;
            std::string scene = "game" + std::to_string(h) + "-" + std::to_string(k);
            auto found = findSound(scene);
            ASSERT_TRUE(found) << scene;
            EXPECT_EQ(found->question, "sounds/duble/game/GQ" + std::to_string(kBase[h - 1] + k) + ".ogg") << scene;
            clips.insert(found->question);
        }
    }
    EXPECT_EQ(levels, 36);
    EXPECT_EQ(clips.size(), 36u);
    EXPECT_EQ(questionTable().size(), 36u);
    // The numbers the two gaps would have had: 26 + 5 and 33 + 4.
    EXPECT_FALSE(clips.count("sounds/duble/game/GQ31.ogg"));
    EXPECT_FALSE(clips.count("sounds/duble/game/GQ37.ogg"));
}

TEST(QuestionTable, FourLevelsGoOnAfterTheirQuestion) {
    std::set<std::string> withContinuation;
    for (const auto& entry : questionTable()) {
        auto found = findSound(entry.sceneName);
        ASSERT_TRUE(found);
        if (found->continuation) {
            withContinuation.insert(std::string(entry.sceneName));
            // Drops the four characters of ".ogg" before adding the ending: GQ22.ogg becomes
            // GQ22_CONTINUE.ogg.
            EXPECT_EQ(*found->continuation, found->question.substr(0, found->question.size() - 4) + "_CONTINUE.ogg");
        }
    }
    EXPECT_EQ(withContinuation, (std::set<std::string>{"game1-7", "game4-2", "game5-2", "game6-1"}));
}

TEST(QuestionTable, NamesThatAreNoLevelFindNothing) {
    // The last name has a trailing space: only an exact match counts.
    for (const char* name : {"game5-5", "game6-4", "game2-7", "game7-1", "mainmenu", "", "game1-1 "})
        EXPECT_FALSE(findSound(name)) << name;
}

}  // namespace
}  // namespace pebble
