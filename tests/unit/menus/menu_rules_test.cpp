// The menus' plain rules: where the back key goes and how, what the overlay reads, which levels
// the game menu does not remember, and the music volumes of the sections.
#include <gtest/gtest.h>

#include "game/frame/level_table.h"
#include "game/menus/after_edu_overlay.h"
#include "game/menus/back_key.h"
#include "game/menus/menu_calls.h"
#include "game/shell/music.h"
#include "game/menus/menu_tables.h"

using namespace pebble;

TEST(MenuRules, BackKeyChangeByScene) {
    struct Case {
        const char* scene;
        Effect effect;
        double time;
        bool removeLater;
    };
    // The game menu is tested before the prefix of the levels, which it shares.
    for (const Case& c : {Case{"gamemenu", Effect::SlideLeft, 1000, true}, Case{"edumenu", Effect::SlideRight, 1000, true},
                          Case{"game3-4", Effect::Fade, 200, false}, Case{"game6-5", Effect::Fade, 200, false},
                          Case{"edu4", Effect::SlideRight, 1000, false}, Case{"edu1", Effect::SlideRight, 1000, false}}) {
        SCOPED_TRACE(c.scene);
        BackChange b = backChangeFor(c.scene);
        EXPECT_EQ(b.effect, c.effect);
        EXPECT_EQ(b.time, c.time);
        EXPECT_EQ(b.removeLater, c.removeLater);
    }
    EXPECT_TRUE(starts("game1-1", "game"));
    EXPECT_FALSE(starts("gam", "game"));
    EXPECT_FALSE(starts("edu1", "game"));
}

TEST(MenuRules, TheBackKeyTheFirstAndTheLastLevelsFollowTheLevelTable) {
    for (const LevelInfo& l : levelTable()) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(isLastLevel(l.name), l.last);
        EXPECT_EQ(firstLevel(l.home) == l.name, l.first);
        EXPECT_EQ(backChangeFor(l.name).effect, Effect::Fade);
    }
    EXPECT_EQ(firstLevel(7), "");
    // A scene the table does not hold goes the way of any other scene, whatever its name.
    for (const char* other : {"game9-9", "game1-70", "test.a"}) {
        SCOPED_TRACE(other);
        BackChange b = backChangeFor(other);
        EXPECT_EQ(b.effect, Effect::SlideRight);
        EXPECT_EQ(b.time, 1000);
        EXPECT_FALSE(b.removeLater);
    }
}

TEST(MenuRules, AfterEduBringsTheHandedOverNumberIntoItsSection) {
    struct Case {
        HandOver handOver;
        bool wantGame;
        int wantNumber;
    };
    for (const Case& c : {Case{{3, true}, true, 3}, Case{{5}, false, 5}, Case{{9}, false, 9}, Case{{7, true}, true, 6},
                          Case{{12}, false, 9}, Case{{}, false, 1}, Case{{0, true}, true, 1}}) {
        SCOPED_TRACE(std::to_string(c.handOver.numberToLearn) + (c.handOver.isGame ? " game" : " lesson"));
        AfterEduState s = afterEduState(c.handOver);
        EXPECT_EQ(s.isGame, c.wantGame);
        EXPECT_EQ(s.number, c.wantNumber);
    }
}

TEST(MenuRules, LastLevelsAndFirstLevelsOfTheHomes) {
    for (const char* last : {"game1-7", "game2-6", "game3-7", "game4-6", "game5-7", "game6-5"})
        EXPECT_TRUE(isLastLevel(last)) << last;
    for (const char* other : {"game2-4", "game6-4", "mainmenu", "game1-70", ""}) EXPECT_FALSE(isLastLevel(other)) << other;
    EXPECT_EQ(firstLevel(4), "game4-1");
    // House n starts to grow 700 + 200 n ms after create.
    EXPECT_EQ(houseGrowStart(1), 900);
    EXPECT_EQ(houseGrowStart(4), 1500);
}

TEST(MenuRules, SectionMusicIsQuieterAndSilentWithTheMusicOff) {
    EXPECT_EQ(sectionMusicVolume(MenuMusic::Edu, 1), 0.1);
    EXPECT_EQ(sectionMusicVolume(MenuMusic::Game1, 1), 0.08);
    EXPECT_EQ(sectionMusicVolume(MenuMusic::Menu, 1), 1);
    for (MenuMusic m : {MenuMusic::Edu, MenuMusic::Game1, MenuMusic::Game2, MenuMusic::Menu})
        EXPECT_EQ(sectionMusicVolume(m, 0), 0);
    EXPECT_EQ(homeMusic(3), MenuMusic::Game1);
    EXPECT_EQ(homeMusic(4), MenuMusic::Game2);
}
