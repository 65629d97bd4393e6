/*
 * Registers a factory for each of two level kinds, both building a scene from the level's info.
 */
#include "game/frame/level_scenes.h"
#include "game/marking/marking_kinds.h"
#include "game/marking/picture_chart_game.h"
#include "game/marking/tally_table_game.h"

namespace pebble {

void registerChartKinds() {
    registerLevelKind("pictureChartGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        const PictureChartLevel* settings = findPictureChartLevel(info.name);
        // The settings are looked up by level name; a name without an entry yields null instead of
        // a scene.
        if (!settings) return nullptr;
        return std::make_unique<PictureChartGame>(info, *settings);
    });
    registerLevelKind("tallyTableGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        return std::make_unique<TallyTableGame>(info);
    });
}

}  // namespace pebble
