#include "game/menus/back_key.h"

#include "game/frame/level_table.h"

#include "game/menus/main_menu.h"
#include "game/menus/menu_calls.h"
#include "game/shell/music.h"
#include "game/shell/context.h"

namespace pebble {
namespace {
constexpr int popUpChannel = 5;
constexpr double popUpVolume = 0.3;

void setGuard(Scope& appScope, Navigation& nav) {
    nav.backKeyGuarded = true;
    appScope.after(backGuardMs, [&nav] { nav.backKeyGuarded = false; });
}
}  // namespace

BackChange backChangeFor(const std::string& current) {
    if (current == "gamemenu") return {Effect::SlideLeft, 1000, true};
    if (current == "edumenu") return {Effect::SlideRight, 1000, true};
    if (findLevel(current)) return {Effect::Fade, 200, false};
    return {Effect::SlideRight, 1000, false};
}

bool onKeyEvent(Context& context, const KeyEvent& ev) {
    Navigation& sh = context.navigation();
    Feedback& feedback = context.feedback();
    SceneManager& scenes = context.services().scenes();
    const std::string current = scenes.current();
    context.tags().log("PhysicalButton " + ev.name, "in  :: " + current);
    if (ev.name != "back") return false;
    if (sh.backKeyGuarded) return true;
    if (ev.phase != "up") return true;

    if (sh.isMainMenuShown && current == "mainmenu") {
        setGuard(context.services().appScope(), sh);
        scenes.showOverlay("exit", SceneChange{Effect::Fade, 100});
        removeMainMenuBoard(scenes);
        setChannelVolume(context.services().audio(), popUpChannel, popUpVolume);
        feedback.playSfx("sfx_popUp", popUpChannel);
        return true;
    }
    if (!sh.isMainMenuShown && current != "mainmenu" && !sh.prevScene.empty()) {
        setGuard(context.services().appScope(), sh);
        feedback.playSfx("sfx_nextPage");
        BackChange change = backChangeFor(current);
        // The target as it reads now: ending a change that still runs shows its scene, whose show
        // rewrites `prevScene`.
        const std::string target = sh.prevScene;
        scenes.gotoScene(target, SceneChange{change.effect, change.time});
        // Only a menu that was really left is removed.
        if (change.removeLater && scenes.current() != current) {
            sh.backRemovalWait.start(context.services().appScope(), removeOnBackMs, [&scenes, current] { scenes.removeScene(current); });
        }
        return true;
    }
    return true;
}

}  // namespace pebble
