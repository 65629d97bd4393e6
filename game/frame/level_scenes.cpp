#include "game/frame/level_scenes.h"

#include <map>
#include <stdexcept>

namespace pebble {

namespace {

std::map<std::string, LevelMaker>& makers() {
    static std::map<std::string, LevelMaker> m;
    return m;
}

const LevelMaker& makerOf(const LevelInfo& level) {
    auto it = makers().find(level.kind);
    if (it == makers().end() || !it->second)
        throw std::logic_error(level.name + ": its kind " + level.kind + " is not registered");
    return it->second;
}

}  // namespace

void registerLevelKind(const std::string& kind, LevelMaker maker) { makers()[kind] = std::move(maker); }

std::unique_ptr<LevelScene> makeLevelScene(const LevelInfo& level, Context& context) {
    std::unique_ptr<LevelScene> scene = makerOf(level)(level);
    if (!scene) throw std::logic_error(level.name + ": its kind " + level.kind + " has no table for it");
    scene->setContext(context);
    return scene;
}

void registerLevelScenes(Runtime& runtime, Context& context) {
    for (const auto& level : levelTable()) {
        makerOf(level);  // every kind is there before any scene is entered
        const LevelInfo* info = &level;
        runtime.scenes.registerScene(level.name, [info, &context]() -> std::unique_ptr<Scene> {
            return makeLevelScene(*info, context);
        });
    }
}

}  // namespace pebble
