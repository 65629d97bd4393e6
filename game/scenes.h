#pragma once
// Registers every scene of the game with the scene manager, each handed the shell's context.
#include "game/shell/context.h"
#include "runtime/runtime.h"

namespace pebble {

void registerGameScenes(Runtime& runtime, Context& context);

}  // namespace pebble
