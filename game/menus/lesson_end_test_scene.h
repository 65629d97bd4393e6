#pragma once
// A throw-away stand-in for a lesson's last step, for the driver's tests only: nine number boxes;
// box n ends lesson n the way the last step does, with the overlay "afteredu" over it.
#include "runtime/scene/scene.h"

namespace pebble {

inline constexpr const char* lessonEndTestScene = "test.lessonEnd";

class LessonEndTestScene : public Scene {
public:
    LessonEndTestScene();
    void create(const SceneEvent&) override;
    void show(const SceneEvent&) override;
};

}  // namespace pebble
