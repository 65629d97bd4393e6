/*
 * Plugs the pattern choice and repeating row kinds into the level frame, pairing each kind's name
 * with a factory that makes a new scene from the level's info.
 */
#include "game/frame/level_scenes.h"
#include "game/puzzles/pattern_choice_game.h"
#include "game/puzzles/puzzle_kinds.h"
#include "game/puzzles/repeating_row_game.h"

namespace pebble {

void registerSingleBoardKinds() {
    registerLevelKind("patternChoiceGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        return std::make_unique<PatternChoiceGame>(info);
    });
    registerLevelKind("repeatingRowGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        return std::make_unique<RepeatingRowGame>(info);
    });
}

}  // namespace pebble
