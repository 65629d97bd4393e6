#include "game/frame/level_scenes.h"
#include "game/puzzles/pattern_row_game.h"
#include "game/puzzles/puzzle_kinds.h"
#include "game/puzzles/train_coloring_game.h"

namespace pebble {

void registerPatternKinds() {
    registerLevelKind("patternRowGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        const PatternRowLevel* settings = findPatternRowLevel(info.name);
        // A level of this kind without a table of its own stands with the frame alone.
        if (!settings) return nullptr;
        return std::make_unique<PatternRowGame>(info, *settings);
    });
    registerLevelKind("trainColoringGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        return std::make_unique<TrainColoringGame>(info);
    });
}

}  // namespace pebble
