#pragma once
#include "game/shell/context.h"
#include "runtime/runtime.h"

namespace pebble {
// The three lesson steps "edu1", "edu3" and "edu4".
void registerLessonScenes(Runtime& runtime, Context& context);
}
