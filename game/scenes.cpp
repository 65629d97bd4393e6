#include "game/scenes.h"

#include "game/frame/level_scenes.h"
#include "game/lessons/lesson_scenes.h"
#include "game/menus/menu_scenes.h"

namespace pebble {

void registerGameScenes(Runtime& runtime, Context& context, const LevelKinds& kinds) {
    // A level without its kind among the kinds stops the start.
    registerLevelScenes(runtime, context, kinds);
    registerMenuScenes(runtime, context);
    registerLessonScenes(runtime, context);
}

}  // namespace pebble
