/*
 * Joins the level table to the makers of the level kinds: registration checks each level's kind
 * and stores a small factory, which calls the kind's maker when a scene is wanted.
 */
#include "game/frame/level_scenes.h"

#include <stdexcept>

namespace pebble {

void LevelKinds::add(const std::string& kind, LevelMaker maker) { makers_[kind] = std::move(maker); }

const LevelMaker& LevelKinds::makerOf(const LevelInfo& level) const {
    auto it = makers_.find(level.kind);
    if (it == makers_.end() || !it->second)
        throw std::logic_error(level.name + ": its kind " + level.kind + " is not registered");
    return it->second;
}

void LevelKinds::check(const LevelInfo& level) const { makerOf(level); }

std::unique_ptr<LevelScene> LevelKinds::make(const LevelInfo& level, Context& context) const {
    std::unique_ptr<LevelScene> scene = makerOf(level)(level, context);
    // check sees only that a maker exists; a level without a row in its kind's table shows up
    // here, when the scene is made.
    if (!scene) throw std::logic_error(level.name + ": its kind " + level.kind + " has no table for it");
    return scene;
}

void registerLevelScenes(Runtime& runtime, Context& context, const LevelKinds& kinds) {
    for (const auto& level : levelTable()) {
        kinds.check(level);  // every kind is there before any scene is entered
        // The level table is a static that isn't changed after it is built, so this pointer
        // outlasts the factory.
        const LevelInfo* info = &level;
        runtime.scenes.registerScene(level.name, [info, &context, &kinds]() -> std::unique_ptr<Scene> {
            return kinds.make(*info, context);
        });
    }
}

}  // namespace pebble
