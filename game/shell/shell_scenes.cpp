#include "game/shell/shell_scenes.h"

#include <memory>

#include "game/shell/globals.h"
#include "game/shell/startup.h"
#include "runtime/display/display.h"
#include "runtime/scene/scene.h"

namespace pebble {
namespace {

// A main menu with nothing but its background, for builds without the menus: it still runs
// start-up when its module loads, so the globals, sounds and save files are there.
class BareMainMenu : public Scene {
public:
    BareMainMenu() {
        runShellStartup(rt());
        shell().centerX = rt().stage.contentWidth() / 2;
        shell().centerY = rt().stage.contentHeight() / 2;
    }

    void create(const SceneEvent&) override {
        const double w = rt().stage.contentWidth(), h = rt().stage.contentHeight();
        auto background = newImageRect(view(), "main/mainmenu/home.png", w, h);
        background->x = shell().centerX;
        background->y = shell().centerY;
    }
};

}  // namespace

void registerShellScenes(Runtime& runtime) {
    if (!runtime.scenes.isRegistered("mainmenu"))
        runtime.scenes.registerScene("mainmenu", [] { return std::make_unique<BareMainMenu>(); });
}

}  // namespace pebble
