#include "game/menus/menu_calls.h"

#include "game/shell/globals.h"
#include "runtime/runtime.h"

namespace pebble {

Bridge* deviceBridge() { return shell().simulator ? nullptr : shell().bridge; }

void playEffect(const std::string& sfxName) { shell().sfx(sfxName); }

void playEffectOn(const std::string& sfxName, int channel) {
    if (shell().playSfx) shell().playSfx(sfxName, channel);
}

void logTag(const std::string& tag, const nlohmann::json& value) { shell().logTag(tag, value); }

void pushTag(const std::string& tag, const nlohmann::json& value) {
    if (shell().setTagForPush) shell().setTagForPush(tag, value);
}

void removeScenes(std::initializer_list<const char*> names) {
    SceneManager& scenes = rt().scenes;
    for (const char* name : names) scenes.removeScene(name);
}

void closeOverlayIfShown(const std::string& name) {
    if (rt().scenes.overlay() == name) rt().scenes.hideOverlay();
}

bool starts(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace pebble
