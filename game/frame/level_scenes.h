#pragma once
// Registers the 36 level scenes. A kind of level plugs in with a maker for its levels; every
// level's kind must be registered before the scenes are.
#include <functional>
#include <memory>
#include <string>

#include "game/frame/level_scene.h"
#include "runtime/runtime.h"

namespace pebble {

using LevelMaker = std::function<std::unique_ptr<LevelScene>(const LevelInfo&)>;

void registerLevelKind(const std::string& kind, LevelMaker maker);

// Raises std::logic_error, before any scene is entered, for a level whose kind has no maker.
void registerLevelScenes(Runtime& runtime, Context& context);

// A level's scene as its kind builds it, with the context; raises std::logic_error as above. The
// scene keeps a reference to the row, which must outlive it.
std::unique_ptr<LevelScene> makeLevelScene(const LevelInfo& level, Context& context);

}  // namespace pebble
