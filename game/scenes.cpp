#include "game/scenes.h"

#include "game/frame/level_scenes.h"
#include "game/lessons/lesson_scenes.h"
#include "game/marking/marking_kinds.h"
#include "game/menus/house_ad_board.h"
#include "game/menus/menu_scenes.h"
#include "game/puzzles/puzzle_kinds.h"
#include "game/quizzes/quiz_kinds.h"
#include "game/shell/shell_scenes.h"
#include "game/shell/startup.h"

namespace pebble {

void registerGameScenes(Runtime& runtime, GameServices services) {
    setGameServices(services);
    // The areas of the game register their scenes here as they land.
    registerLevelScenes(runtime);
    registerMenuScenes(runtime);
    installServerHooks();
    registerQuizKinds();
    registerMarkingKinds();
    registerPuzzleKinds();
    registerLessonScenes(runtime);
    registerShellScenes(runtime);
}

}  // namespace pebble
