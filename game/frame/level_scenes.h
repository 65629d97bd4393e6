#pragma once
// Registers the 36 level scenes. A kind of level plugs in with a maker for its levels; a level
// whose kind has none yet stands with the frame alone.
#include <functional>
#include <memory>
#include <string>

#include "game/frame/level_scene.h"
#include "runtime/runtime.h"

namespace pebble {

using LevelMaker = std::function<std::unique_ptr<LevelScene>(const LevelInfo&)>;

// Looked up whenever a level is loaded, so kinds may register before or after the scenes.
void registerLevelKind(const std::string& kind, LevelMaker maker);

void registerLevelScenes(Runtime& runtime);

}  // namespace pebble
