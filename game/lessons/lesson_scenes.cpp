#include "game/lessons/lesson_scenes.h"

namespace pebble {

void registerLessonScenes(Runtime& runtime) { (void)runtime; }

}  // namespace pebble
