#include "game/frame/shake_object.h"

#include <array>
#include <string>

#include "game/frame/transition_tags.h"

namespace pebble {

namespace {
struct Step {
    double dx, time;
};
using Steps = std::array<Step, 3>;

// Each step starts where the one before ended and aims at a place measured from the resting x.
void runStep(Scope& scope, std::weak_ptr<TweenTarget> obj, double restX, Steps steps, std::size_t i,
             const std::string& tag) {
    if (i >= steps.size()) return;
    Scope* s = &scope;
    scope.to(obj, TweenParams{.x = restX + steps[i].dx,
                              .time = steps[i].time,
                              .easing = Easing::Linear,
                              .tag = tag,
                              .onComplete = [s, obj, restX, steps, i, tag] { runStep(*s, obj, restX, steps, i + 1, tag); }});
}
}  // namespace

void shakeObject(Scope& scope, const ObjectPtr& obj, double restX, ShakeForm form) {
    if (!obj) return;
    const bool level = form == ShakeForm::Level;
    const Steps steps = level ? Steps{{{4, 50}, {-4, 100}, {0, 100}}} : Steps{{{-20, 50}, {20, 100}, {0, 50}}};
    const std::string tag = level ? moveTransition : "";
    runStep(scope, obj, restX, steps, 0, tag);
}

}  // namespace pebble
