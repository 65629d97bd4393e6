/*
 * Shows a floating text on the stage's top layer and runs its motion on the app's scope, so the
 * end of a scene's own scope does not cut it short. Two tweens drift and fade it slowly; a timer
 * later swaps the slow fade for a quick one that removes the label.
 */
#include "game/lessons/count_label.h"

#include "runtime/runtime.h"

namespace pebble {

std::shared_ptr<Text> newDialog(const Services& services, const std::string& text, double lifeMs, double x, double y) {
    auto label = newText(services.media(), services.stage().topLayer(), text, x, y, "BYekan.ttf", 30);
    label->setFillColor(1, 1, 1);
    label->setField("name", "countLabel");
    Scope& scope = services.appScope();
    std::weak_ptr<TweenTarget> target = label;
    auto drift = scope.to(target, TweenParams{.x = x - 100, .y = y - 100, .time = countLabelDrift});
    auto fade = scope.to(target, TweenParams{.alpha = 0, .time = countLabelDrift});
    if (lifeMs > 0) {
        std::weak_ptr<Text> weak = label;
        Scope* s = &scope;
        // With a life of 700 the quick fade starts at 700 ms and the label goes at about 950 ms,
        // while the drift of 2000 ms is still running; hence the drift is cancelled before the
        // removal.
        scope.after(lifeMs, [s, weak, target, drift, fade] {
            if (!weak.lock()) return;
            // The last fade takes over from where the first one is.
            s->cancel(fade);
            s->to(target, TweenParams{.alpha = 0, .time = countLabelFade, .onComplete = [s, weak, drift] {
                                          s->cancel(drift);
                                          if (auto l = weak.lock()) l->removeSelf();
                                      }});
        });
    }
    return label;
}

}  // namespace pebble
