#include "game/menus/menu_scenes.h"

#include "game/menus/after_edu_overlay.h"
#include "game/menus/exit_overlay.h"
#include "game/menus/game_menu.h"
#include "game/menus/lesson_end_test_scene.h"
#include "game/menus/lesson_menu.h"
#include "game/menus/main_menu.h"

namespace pebble {

void registerMenuScenes(Runtime& runtime, Context& context) {
    SceneManager& scenes = runtime.scenes;
    // The main menu's module loads as the scene is first gone to, before the menu is made.
    scenes.registerScene("mainmenu", [&context] {
        loadMainMenuModule(context);
        return std::make_unique<MainMenu>(context);
    });
    scenes.registerScene("edumenu", [&context] { return std::make_unique<LessonMenu>(context); });
    scenes.registerScene("gamemenu", [&context] { return std::make_unique<GameMenu>(context); });
    scenes.registerScene("afteredu", [&context] { return std::make_unique<AfterEduOverlay>(context); });
    scenes.registerScene("exit", [&context] { return std::make_unique<ExitOverlay>(context); });
    if (runtime.options.testScenes) {
        // A lesson's end stands in for the whole road there, the main menu's start-up included.
        scenes.registerScene(lessonEndTestScene, [&context] {
            loadMainMenuModule(context);
            return std::make_unique<LessonEndTestScene>(context);
        });
        scenes.registerScene(noHistoryTestScene, [&context] {
            loadMainMenuModule(context);
            return std::make_unique<LessonEndTestScene>(context, false);
        });
    }
}

}  // namespace pebble
