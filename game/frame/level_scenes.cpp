#include "game/frame/level_scenes.h"

#include <map>

#include "runtime/core/trace.h"

namespace pebble {

namespace {

std::map<std::string, LevelMaker>& makers() {
    static std::map<std::string, LevelMaker> m;
    return m;
}

// A level whose kind is not in the game yet: background, buttons, arrows and question only.
class FrameOnlyLevel : public LevelScene {
public:
    using LevelScene::LevelScene;

protected:
    void makeFixedObjects() override {
        consoleLine(level().name + ": " + level().kind + " is not in the game yet; the level shows its frame alone");
    }
};

}  // namespace

void registerLevelKind(const std::string& kind, LevelMaker maker) { makers()[kind] = std::move(maker); }

void registerLevelScenes(Runtime& runtime) {
    for (const auto& level : levelTable()) {
        const LevelInfo* info = &level;
        runtime.scenes.registerScene(level.name, [info]() -> std::unique_ptr<Scene> {
            auto it = makers().find(info->kind);
            if (it != makers().end() && it->second)
                if (auto scene = it->second(*info)) return scene;
            return std::make_unique<FrameOnlyLevel>(*info);
        });
    }
}

}  // namespace pebble
