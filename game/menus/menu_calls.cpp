#include "game/menus/menu_calls.h"

#include "runtime/runtime.h"

namespace pebble {

void removeScenes(std::initializer_list<const char*> names) {
    SceneManager& scenes = rt().scenes;
    for (const char* name : names) scenes.removeScene(name);
}

void closeOverlayIfShown(const std::string& name) {
    if (rt().scenes.overlay() == name) rt().scenes.hideOverlay();
}

bool starts(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace pebble
