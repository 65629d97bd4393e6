#pragma once
// What a scene reaches of the runtime, handed to it with the context: the scene manager, the
// stage and its content area, the app's scope, the audio and the app's one random generator.
#include "runtime/audio/audio.h"
#include "runtime/runtime.h"

namespace pebble {

class Services {
public:
    explicit Services(Runtime& runtime) : runtime_(runtime) {}

    SceneManager& scenes() const { return runtime_.scenes; }
    Stage& stage() const { return runtime_.stage; }
    const ContentArea& area() const { return runtime_.area; }
    double contentWidth() const { return runtime_.stage.contentWidth(); }
    double contentHeight() const { return runtime_.stage.contentHeight(); }
    Scope& appScope() const { return runtime_.appScope; }
    Audio& audio() const { return *runtime_.audio; }
    // A whole number from lo to hi inclusive, from the app's one generator.
    int randomInt(int lo, int hi) const { return runtime_.randomInt(lo, hi); }

private:
    Runtime& runtime_;
};

}  // namespace pebble
