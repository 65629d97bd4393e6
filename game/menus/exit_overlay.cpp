#include "game/menus/exit_overlay.h"

#include "game/bridge/bridge.h"
#include "game/frame/press_button.h"
#include "game/menus/menu_calls.h"
#include "game/menus/menu_tables.h"
#include "runtime/platform/app_control.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
constexpr double exitScale = 0.4;
}

void ExitOverlay::create(const SceneEvent&) {
    const double cx = ctx.services().area().centerX(), cy = ctx.services().area().centerY();
    Group* v = view();
    dimBelow();
    newBoard("main/mainmenu/exitframe.png", exitScale);
    // Made in the order they stack: yes, no, star.
    for (const char* type : {"yes", "no", "comment"}) {
        for (const OverlayButton& def : exitButtons) {
            if (std::string(def.type) != type) continue;
            newPressButton(ctx.services(), v, def.up, def.down, def.type, cx + def.dx, cy + 34, exitScale,
                           [this](const std::string& t) { onButton(t); });
        }
    }
    newCaption("می خوای از برنامه خارج بشی؟", -28, 17);
}

void ExitOverlay::onButton(const std::string& type) {
    if (type == "yes") {
        ctx.services().control().requestExit();
        return;
    }
    if (type == "comment") {
        if (Bridge* b = ctx.deviceBridge()) {
            b->openCafeBazaarRate();
            ctx.tags().log("in exit PopUp , clicked On Rate button");
            ctx.tags().push("in exit PopUp , clicked On Rate button", 1);
        }
        return;
    }
    ctx.services().scenes().gotoScene("mainmenu");
    removeScenes(ctx.services().scenes(), {"exit"});
    closeOverlayIfShown(ctx.services().scenes(), "exit");
}

}  // namespace pebble
