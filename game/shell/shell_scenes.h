#pragma once
#include "runtime/runtime.h"

namespace pebble {
// Scenes of the shell itself; registered last, so that a scene another area registers wins.
void registerShellScenes(Runtime& runtime);
}
