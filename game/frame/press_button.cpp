/*
 * Builds a button from two stacked images and drives both from one touch handler on the up image.
 * Pressing swaps their alpha and takes the stage's focus; the end of the touch undoes both and
 * then runs the action.
 */
#include "game/frame/press_button.h"

#include "runtime/runtime.h"

namespace pebble {

PressButton newPressButton(const Services& services, Group* parent, const std::string& upImage, const std::string& downImage,
                           const std::string& type, double x, double y, double scale,
                           std::function<void(const std::string& type)> action) {
    PressButton b;
    b.up = newImage(services.media(), parent, upImage);
    b.down = newImage(services.media(), parent, downImage);
    for (auto* img : {b.up.get(), b.down.get()}) {
        img->x = x;
        img->y = y;
        img->xScale = img->yScale = scale;
        img->hitTestable = true;
    }
    b.down->alpha = 0;
    b.up->setField("type", type);
    // The handler is stored in the up image itself, so a strong pointer to it here would form a
    // cycle and keep it alive.
    std::weak_ptr<Image> up = b.up, down = b.down;
    Stage* stage = &services.stage();
    b.up->onTouch = [stage, up, down, type, action](const TouchEvent& e) {
        auto u = up.lock();
        auto d = down.lock();
        if (!u || !d) return true;
        switch (e.phase) {
            case TouchPhase::Began:
                stage->setFocus(u.get());
                d->alpha = 1;
                u->alpha = 0;
                break;
            case TouchPhase::Moved: break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                stage->setFocus(nullptr);
                d->alpha = 0;
                u->alpha = 1;
                // Runs last, when focus and images are already restored, so the action finds the
                // button at rest.
                if (action) action(type);
                break;
        }
        return true;
    };
    return b;
}

}  // namespace pebble
