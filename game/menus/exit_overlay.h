#pragma once
// The overlay "exit": the quit question over the main menu, with no, yes and a star that opens
// the store's rating page.
#include <string>

#include "runtime/scene/scene.h"

namespace pebble {

class ExitOverlay : public Scene {
public:
    ExitOverlay();
    void create(const SceneEvent&) override;

private:
    static void onButton(const std::string& type);
};

}  // namespace pebble
