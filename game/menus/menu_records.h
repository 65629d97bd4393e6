#pragma once
// The two records the menus read and write: "setting.json" and "userInfo.json", through the
// shell's save files (enciphered on a device, plain in the simulator). A record that cannot be
// read comes back as an empty object, so a caller only ever adds to it.
#include <optional>

#include <nlohmann/json.hpp>

namespace pebble {

nlohmann::json loadSettingsRecord();
// Nothing when the record cannot be read, for a caller that must then leave it alone.
std::optional<nlohmann::json> readSettingsRecord();
bool saveSettingsRecord(const nlohmann::json& record);
nlohmann::json loadUserRecord();
bool saveUserRecord(const nlohmann::json& record);

}  // namespace pebble
