#pragma once
#include "runtime/runtime.h"

namespace pebble {
// Small scenes that exercise the runtime itself through the driver (with --test-scenes).
void registerTestScenes(Runtime& runtime);
}
