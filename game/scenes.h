#pragma once
// Registers every scene of the game with the scene manager.
#include "runtime/runtime.h"

namespace pebble {

class Bridge;

// What the game has beyond the runtime: the native bridge (nullptr in the development simulator).
struct GameServices {
    Bridge* bridge = nullptr;
};

void registerGameScenes(Runtime& runtime, GameServices services);

}  // namespace pebble
