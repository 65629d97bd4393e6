#pragma once
// Registers every scene of the game with the scene manager, each handed the shell's context; the
// levels are made by their kinds, which must outlive the registration.
#include "game/frame/level_scenes.h"
#include "game/shell/context.h"
#include "runtime/runtime.h"

namespace pebble {

void registerGameScenes(Runtime& runtime, Context& context, const LevelKinds& kinds);

}  // namespace pebble
