/*
 * Ties the names of four level kinds to factories that build their scenes. Only matchCountGame
 * looks up settings by level name; the others are built from the level info alone.
 */
#include "game/frame/level_scenes.h"
#include "game/marking/bar_sum_game.h"
#include "game/marking/count_left_game.h"
#include "game/marking/make_five_game.h"
#include "game/marking/marking_kinds.h"
#include "game/marking/match_count_game.h"

namespace pebble {

void registerMatchCountKinds() {
    registerLevelKind("matchCountGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        const MatchCountLevel* settings = findMatchCountLevel(info.name);
        // A level of this kind without a table of its own stands with the frame alone.
        if (!settings) return nullptr;
        // The scene keeps a reference to these settings, so the lookup must return a level that
        // lasts, not a temporary.
        return std::make_unique<MatchCountGame>(info, *settings);
    });
    registerLevelKind("countLeftGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        return std::make_unique<CountLeftGame>(info);
    });
    // No settings are looked up here because the scene reads makeFiveTable itself.
    registerLevelKind("makeFiveGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        return std::make_unique<MakeFiveGame>(info);
    });
    registerLevelKind("barSumGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        return std::make_unique<BarSumGame>(info);
    });
}

}  // namespace pebble
