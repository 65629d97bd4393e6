#pragma once
// The shake of a wrong answer, measured from the object's resting x so that overlapping shakes
// still end with the object in its place.
#include "runtime/core/scope.h"
#include "runtime/display/display.h"

namespace pebble {

enum class ShakeForm {
    Level,   // +4, -4, back: 50, 100, 100 ms, tag "moveTransition"
    Lesson,  // -20, +20, back: 50, 100, 50 ms, no tag
};

void shakeObject(Scope& scope, const ObjectPtr& obj, double restX, ShakeForm form = ShakeForm::Level);

}  // namespace pebble
