#pragma once
// Small calls the menus make into the shell and the scene manager, each safe when what it needs
// is not there (no sounds wired, no bridge, a scene that is not loaded).
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

namespace pebble {

class Bridge;

// The bridge on a device; nullptr in the simulator, where every bridge call is skipped.
Bridge* deviceBridge();

void playEffect(const std::string& sfxName);
void playEffectOn(const std::string& sfxName, int channel);
void logTag(const std::string& tag, const nlohmann::json& value = nullptr);
void pushTag(const std::string& tag, const nlohmann::json& value = nullptr);

// Removes scenes by name, in order; one that is not loaded is left alone.
void removeScenes(std::initializer_list<const char*> names);
// An overlay's button that removed its overlay: when no scene change has closed it meanwhile
// (the scene asked for is not there), it closes now, so the child is never left under it.
void closeOverlayIfShown(const std::string& name);

// True when text begins with prefix.
bool starts(const std::string& text, const std::string& prefix);

}  // namespace pebble
