#include "game/menus/after_edu_overlay.h"

#include <algorithm>

#include "game/frame/pop_in.h"
#include "game/frame/press_button.h"
#include "game/menus/lesson_menu.h"
#include "game/menus/menu_calls.h"
#include "game/shell/music.h"
#include "game/menus/menu_tables.h"
#include "runtime/display/emitter_maker.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
const char* const self = "afteredu";
constexpr double frameScale = 0.35, buttonScale = 0.29;
}  // namespace

void AfterEduOverlay::leaveToMenu(bool isGame) {
    ctx.feedback().playSfx("sfx_home");
    stopChannel(ctx.services().audio(), 1);
    ctx.services().scenes().gotoScene(isGame ? "gamemenu" : "edumenu");
    removeScenes(ctx.services().scenes(), {self});
}

AfterEduState afterEduState(const HandOver& handOver) {
    AfterEduState s;
    s.isGame = handOver.isGame;
    s.number = std::clamp(handOver.numberToLearn, 1, s.isGame ? 6 : 9);
    return s;
}

void AfterEduOverlay::create(const SceneEvent& e) {
    const double cx = ctx.services().area().centerX(), cy = ctx.services().area().centerY();
    Group* v = view();
    dimBelow();
    auto stars = newEmitter(ctx.services().media(), ctx.services().files(), v, "im_seeing_stars.json", scope());
    stars->xScale = stars->yScale = 0.5;
    stars->x = cx;
    stars->y = cy;
    auto frame = newBoard("main/mainmenu/afteredu.png", frameScale);
    popInMenu(scope(), frame, 300);
    const std::string under = e.parent;
    for (const OverlayButton& def : afterEduButtons) {
        PressButton b = newPressButton(ctx.services(), v, def.up, def.down, def.type, cx + def.dx, cy + 42, buttonScale,
                                       [this, under](const std::string& type) { onButton(type, under); });
        popInMenu(scope(), b.up, 300);
        popInMenu(scope(), b.down, 300);
    }
    newCaption("آفرین به تو", -22, 20);
}

void AfterEduOverlay::onButton(const std::string& type, const std::string& under) {
    SceneManager& scenes = ctx.services().scenes();
    const AfterEduState s = afterEduState(ctx.handOver());
    const int n = s.number;
    removeScenes(ctx.services().scenes(), {"edu3"});
    if (type == "retry") {
        ctx.tags().log("in afterEdu PopUp , clicked On Retry button");
        if (s.isGame) {
            scenes.removeScene(under);
            scenes.gotoScene(firstLevel(n));
        } else {
            startLesson(ctx, n);
            removeScenes(ctx.services().scenes(), {self, "edu4"});
        }
    } else if (type == "home") {
        ctx.tags().log("in afterEdu PopUp , clicked On Home button");
        removeScenes(ctx.services().scenes(), {self, "edu4"});
        scenes.removeScene(under);
        leaveToMenu(s.isGame);
    } else if (type == "next") {
        if (s.isGame && n < 6) {
            scenes.removeScene(under);
            scenes.gotoScene(firstLevel(n + 1), SceneChange{Effect::SlideLeft, 1000});
        } else if (s.isGame) {
            scenes.removeScene(under);
            leaveToMenu(true);
        } else if (n < 9) {
            removeScenes(ctx.services().scenes(), {self, "edu4"});
            startLesson(ctx, n + 1, true);
            ctx.tags().log("in afterEdu PopUp , clicked On Next button");
        } else {
            stopChannel(ctx.services().audio(), 1);
            scenes.gotoScene("edumenu");
            removeScenes(ctx.services().scenes(), {"edu1", "edu4"});
        }
    }
    closeOverlayIfShown(ctx.services().scenes(), self);
}

}  // namespace pebble
