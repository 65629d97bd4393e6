#pragma once
#include "runtime/runtime.h"

namespace pebble {
// Scenes that show the game's alerts and the stars emitter through the driver (with --test-scenes).
void registerAlertTestScenes(Runtime& runtime);
}
