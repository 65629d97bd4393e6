#pragma once
// The overlay "exit": the quit question over the main menu, with no, yes and a star that opens
// the store's rating page.
#include <string>

#include "game/shell/context.h"
#include "runtime/scene/scene.h"

namespace pebble {

class ExitOverlay : public Scene {
public:
    explicit ExitOverlay(Context& context) : ctx(context) {}
    void create(const SceneEvent&) override;

private:
    void onButton(const std::string& type);

    Context& ctx;
};

}  // namespace pebble
