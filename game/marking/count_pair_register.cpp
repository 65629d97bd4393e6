#include "game/frame/level_scenes.h"
#include "game/marking/count_pair_game.h"
#include "game/marking/marking_kinds.h"

namespace pebble {

void registerCountPairKind() {
    registerLevelKind("countPairGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        const CountPairLevel* settings = findCountPairLevel(info.name);
        // A level of this kind without a table of its own stands with the frame alone.
        if (!settings) return nullptr;
        return std::make_unique<CountPairGame>(info, *settings);
    });
}

}  // namespace pebble
