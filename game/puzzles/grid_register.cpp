#include "game/frame/level_scenes.h"
#include "game/puzzles/latin_grid_game.h"
#include "game/puzzles/puzzle_kinds.h"

namespace pebble {

void registerGridKinds() {
    registerLevelKind("latinGridGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        const LatinGridTable* table = findLatinGridTable(info.name);
        // Every level of this kind has a table; none is a fault.
        if (!table) return nullptr;
        return std::make_unique<LatinGridGame>(info, *table);
    });
}

}  // namespace pebble
