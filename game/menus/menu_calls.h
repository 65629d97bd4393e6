#pragma once
// Small calls the menus make into the scene manager, each safe when the scene is not loaded.
#include <initializer_list>
#include <string>

#include "runtime/scene/scene_manager.h"

namespace pebble {

// Removes scenes by name, in order; one that is not loaded is left alone.
void removeScenes(SceneManager& scenes, std::initializer_list<const char*> names);
// An overlay's button that removed its overlay: when no scene change has closed it meanwhile
// (the scene asked for is not there), it closes now, so the child is never left under it.
void closeOverlayIfShown(SceneManager& scenes, const std::string& name);

// True when text begins with prefix.
bool starts(const std::string& text, const std::string& prefix);

}  // namespace pebble
