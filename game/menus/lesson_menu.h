#pragma once
// The lesson menu, "edumenu": nine balloons, one per number, and a back arrow. A balloon starts
// its number's lesson through startLesson, which the overlay after a lesson calls too.
#include <array>
#include <memory>

#include "game/shell/context.h"
#include "runtime/display/display.h"
#include "runtime/scene/scene.h"

namespace pebble {

// Starts lesson n (1 to 9) afresh; from the overlay's next button it first speaks the title.
// (`eduBaloonTouched`, after the balloon that starts it.)
void startLesson(Context& context, int n, bool fromAfterEdu = false);

class LessonMenu : public Scene {
public:
    explicit LessonMenu(Context& context) : ctx(context) {}
    void create(const SceneEvent&) override;
    void show(const SceneEvent&) override;
    void destroy(const SceneEvent&) override;

private:
    void bounce(const std::shared_ptr<Image>& balloon);

    Context& ctx;
    std::shared_ptr<Image> background, backArrow, cloud1, cloud2;
    std::array<std::shared_ptr<Image>, 9> balloons;
    bool bouncing = false;
};

}  // namespace pebble
