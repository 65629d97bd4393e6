/*
 * Scene manager calls by name, plus a prefix test.
 */
#include "game/menus/menu_calls.h"

#include "runtime/runtime.h"

namespace pebble {

void removeScenes(SceneManager& scenes, std::initializer_list<const char*> names) {
    for (const char* name : names) scenes.removeScene(name);
}

void closeOverlayIfShown(SceneManager& scenes, const std::string& name) {
    if (scenes.overlay() == name) scenes.hideOverlay();
}

// Searching back from position 0 tries only the start; an empty prefix matches everything.
bool starts(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace pebble
