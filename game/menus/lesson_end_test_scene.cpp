/*
 * Nine boxes in a row each put their number into the hand-over before the overlay opens on top of
 * this scene.
 */
#include "game/menus/lesson_end_test_scene.h"

#include "runtime/runtime.h"

namespace pebble {

void LessonEndTestScene::create(const SceneEvent&) {
    for (int n = 1; n <= 9; ++n) {
        // Neighbours stand 44 apart and are 36 wide, leaving 8 between them: box 1 at 40, box 9 at
        // 392.
        auto box = newRect(view(), 40.0 + 44 * (n - 1), 60, 36, 36);
        box->setFillColor(0.2, 0.5, 0.9);
        box->setField("number", n);
        box->onTap = [this, n](const TapEvent&) {
            ctx.handOver().numberToLearn = n;
            ctx.handOver().isGame = false;
            ctx.services().scenes().showOverlay("afteredu", SceneChange{Effect::Fade, 100});
            ctx.feedback().playSfx("sfx_win");
            ctx.feedback().playPraise();
            return true;
        };
    }
}

void LessonEndTestScene::show(const SceneEvent& e) {
    if (e.phase == ScenePhase::Did && setsHistory_) ctx.navigation().prevScene = "edu3";
}

}  // namespace pebble
