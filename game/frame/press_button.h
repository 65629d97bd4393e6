#pragma once
// The two-image button: the up image and its pressed image `down` at the same place and scale.
// A touch going down takes the focus and shows the pressed image; release or cancellation,
// wherever the finger is, gives the focus back, shows the up image and runs the action.
#include <functional>
#include <memory>
#include <string>

#include "game/shell/services.h"
#include "runtime/display/display.h"

namespace pebble {

struct PressButton {
    std::shared_ptr<Image> up;
    std::shared_ptr<Image> down;
};

// Both images go into `parent`, the pressed one above, at alpha 0; both stay hit-testable while
// invisible. The action gets the button's `type`.
PressButton newPressButton(const Services& services, Group* parent, const std::string& upImage, const std::string& downImage,
                           const std::string& type, double x, double y, double scale,
                           std::function<void(const std::string& type)> action);

}  // namespace pebble
