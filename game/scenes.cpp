#include "game/scenes.h"

#include "game/frame/level_scenes.h"
#include "game/lessons/lesson_scenes.h"
#include "game/level_kinds.h"
#include "game/menus/menu_scenes.h"

namespace pebble {

void registerGameScenes(Runtime& runtime, Context& context) {
    registerLevelKinds();
    // Every level's kind is registered by now: a level without one stops the start.
    registerLevelScenes(runtime, context);
    registerMenuScenes(runtime, context);
    registerLessonScenes(runtime, context);
}

}  // namespace pebble
