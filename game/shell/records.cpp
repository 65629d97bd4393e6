#include "game/shell/records.h"

namespace pebble {

Records::Records(FileSystem* files, Bridge* bridge) {
    if (files) saves_ = std::make_unique<SaveFiles>(*files, bridge);
}

std::optional<nlohmann::json> Records::read(const char* name) {
    auto record = saves_ ? saves_->loadTable(name) : std::nullopt;
    // A record is an object; anything else counts as missing.
    if (!record || !record->is_object()) return std::nullopt;
    return record;
}

// A record that does not read after start-up (no key this run, storage failing meanwhile): the
// copy start-up made, kept up to date by every save, stands in for it.
nlohmann::json Records::load(const char* name, const nlohmann::json& inMemory) {
    if (auto record = read(name)) return *record;
    return inMemory.is_object() ? inMemory : nlohmann::json::object();
}

nlohmann::json Records::loadSettings() { return load("setting.json", loadedSettings); }
std::optional<nlohmann::json> Records::readSettings() { return read("setting.json"); }

bool Records::saveSettings(const nlohmann::json& record) {
    loadedSettings = record;
    return saves_ && saves_->saveTable(record, "setting.json");
}

nlohmann::json Records::loadUser() { return load("userInfo.json", loadedUserInfo); }

bool Records::saveUser(const nlohmann::json& record) {
    loadedUserInfo = record;
    return saves_ && saves_->saveTable(record, "userInfo.json");
}

}  // namespace pebble
