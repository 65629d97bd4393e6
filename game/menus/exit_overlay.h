#pragma once
// The overlay "exit": the quit question over the main menu, with no, yes and a star that opens
// the store's rating page.
#include <string>

#include "game/menus/menu_overlay.h"

namespace pebble {

class ExitOverlay : public MenuOverlay {
public:
    using MenuOverlay::MenuOverlay;
    void create(const SceneEvent&) override;

private:
    void onButton(const std::string& type);
};

}  // namespace pebble
