#include "game/menus/menu_scenes.h"

#include "game/menus/after_edu_overlay.h"
#include "game/menus/exit_overlay.h"
#include "game/menus/game_menu.h"
#include "game/menus/lesson_end_test_scene.h"
#include "game/menus/lesson_menu.h"
#include "game/menus/main_menu.h"

namespace pebble {

void registerMenuScenes(Runtime& runtime) {
    SceneManager& scenes = runtime.scenes;
    scenes.registerScene("mainmenu", [] { return std::make_unique<MainMenu>(); });
    scenes.registerScene("edumenu", [] { return std::make_unique<LessonMenu>(); });
    scenes.registerScene("gamemenu", [] { return std::make_unique<GameMenu>(); });
    scenes.registerScene("afteredu", [] { return std::make_unique<AfterEduOverlay>(); });
    scenes.registerScene("exit", [] { return std::make_unique<ExitOverlay>(); });
    if (runtime.options.testScenes) {
        scenes.registerScene(lessonEndTestScene, [] { return std::make_unique<LessonEndTestScene>(); });
        scenes.registerScene(noHistoryTestScene, [] { return std::make_unique<LessonEndTestScene>(false); });
    }
}

}  // namespace pebble
