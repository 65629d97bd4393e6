#pragma once
// A throw-away stand-in for a lesson's last step, for the driver's tests only: nine number boxes;
// box n ends lesson n the way the last step does, with the overlay "afteredu" over it.
#include "game/shell/context.h"
#include "runtime/scene/scene.h"

namespace pebble {

inline constexpr const char* lessonEndTestScene = "test.lessonEnd";
// The same, but it records no `prevScene`, like a scene the back key has no way back from.
inline constexpr const char* noHistoryTestScene = "test.noHistory";

class LessonEndTestScene : public Scene {
public:
    explicit LessonEndTestScene(Context& context, bool setsHistory = true) : ctx(context), setsHistory_(setsHistory) {}
    void create(const SceneEvent&) override;
    void show(const SceneEvent&) override;

private:
    Context& ctx;
    bool setsHistory_;
};

}  // namespace pebble
