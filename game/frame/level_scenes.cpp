#include "game/frame/level_scenes.h"

#include <map>
#include <stdexcept>

namespace pebble {

namespace {

std::map<std::string, LevelMaker>& makers() {
    static std::map<std::string, LevelMaker> m;
    return m;
}

}  // namespace

void registerLevelKind(const std::string& kind, LevelMaker maker) { makers()[kind] = std::move(maker); }

void registerLevelScenes(Runtime& runtime, Context& context) {
    for (const auto& level : levelTable()) {
        auto it = makers().find(level.kind);
        if (it == makers().end() || !it->second)
            throw std::logic_error(level.name + ": its kind " + level.kind + " is not registered");
        const LevelInfo* info = &level;
        const LevelMaker* maker = &it->second;
        runtime.scenes.registerScene(level.name, [info, maker, &context]() -> std::unique_ptr<Scene> {
            std::unique_ptr<LevelScene> scene = (*maker)(*info);
            if (!scene) throw std::logic_error(info->name + ": its kind " + info->kind + " has no table for it");
            scene->setContext(context);
            return scene;
        });
    }
}

}  // namespace pebble
