#pragma once
// Registers every scene of the game with the scene manager.
#include "runtime/runtime.h"

namespace pebble {

void registerGameScenes(Runtime& runtime);

}  // namespace pebble
