#include "game/frame/shake_object.h"

#include <array>
#include <string>
#include <vector>

#include "game/frame/transition_tags.h"

namespace pebble {

namespace {
struct Step {
    double dx, time;
};
using Steps = std::array<Step, 3>;
}  // namespace

void shakeObject(Scope& scope, const ObjectPtr& obj, double restX, ShakeForm form) {
    if (!obj) return;
    const bool level = form == ShakeForm::Level;
    const Steps steps = level ? Steps{{{4, 50}, {-4, 100}, {0, 100}}} : Steps{{{-20, 50}, {20, 100}, {0, 50}}};
    const std::string tag = level ? moveTransition : "";
    // Each step starts where the one before ended and aims at a place measured from the resting x.
    std::vector<SequenceStep> shake;
    for (const Step& s : steps)
        shake.push_back({obj, TweenParams{.x = restX + s.dx, .time = s.time, .easing = Easing::Linear, .tag = tag}});
    scope.sequence(std::move(shake));
}

}  // namespace pebble
