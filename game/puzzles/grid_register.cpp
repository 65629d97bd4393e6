#include "game/frame/level_scenes.h"
#include "game/puzzles/latin_grid_game.h"
#include "game/puzzles/puzzle_kinds.h"

namespace pebble {

void registerGridKinds() {
    registerLevelKind("latinGridGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        const LatinGridTable* table = findLatinGridTable(info.name);
        // A level of this kind without a table stands with the frame alone.
        if (!table) return nullptr;
        return std::make_unique<LatinGridGame>(info, *table);
    });
}

}  // namespace pebble
