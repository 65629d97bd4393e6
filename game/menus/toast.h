#pragma once
// A short message in a white box near the bottom of the screen. One at a time: asked for while
// one is up, the new text is dropped. Its timers belong to the app, so it outlives the menu that
// asked for it.
#include <memory>
#include <string>

#include "game/shell/services.h"
#include "runtime/display/display.h"

namespace pebble {

// Stays `ms` from the call (fade-in included), then fades out and goes. No parent: it stands
// above every scene. `shown` is the toast on screen, which the screen alone keeps: while it
// stands, nothing is shown and nullptr returned; otherwise the new toast's group.
std::shared_ptr<Group> newToast(const Services& services, std::weak_ptr<Group>& shown, const std::string& text,
                                double ms, Group* parent = nullptr);

}  // namespace pebble
