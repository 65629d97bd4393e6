#pragma once
// The caption bubble of a counted group: black text on a white rounded box with a blue outline,
// centred at half the width and a fifth of the height, fading in, and after its life fading out.
#include <functional>
#include <memory>
#include <string>

#include "game/shell/services.h"
#include "runtime/core/scope.h"
#include "runtime/display/display.h"

namespace pebble {

inline constexpr double captionFadeTime = 250;
inline constexpr const char* captionFadeTag = "moveToEdu3Transition";

struct CaptionToast {
    std::shared_ptr<Group> bubble;
    TimerHandle life;  // the wait before the fade-out
};

// Made on top of `parent`. After `lifeMs` the bubble fades out (`destroyToast`); `afterGone` runs
// once it has been removed (the last caption starts the step's move wait there).
CaptionToast newCaptionToast(const Services& services, Scope& scope, Group* parent, const std::string& text,
                             double lifeMs, std::function<void()> afterGone = {});
void destroyToast(Scope& scope, const std::shared_ptr<Group>& bubble, std::function<void()> afterGone = {});
// Removes obj from its parent; no object, nothing (`trueDestroy`).
void removeIfPresent(DisplayObject* obj);

}  // namespace pebble
