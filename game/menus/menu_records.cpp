#include "game/menus/menu_records.h"

#include <memory>

#include "game/shell/globals.h"
#include "game/shell/loadsave.h"
#include "runtime/runtime.h"

namespace pebble {
namespace {

SaveFiles* saves() {
    static std::unique_ptr<SaveFiles> s;
    if (!s && hasRuntime() && rt().files) s = std::make_unique<SaveFiles>(*rt().files, shell().bridge);
    return s.get();
}

std::optional<nlohmann::json> read(const char* name) {
    SaveFiles* s = saves();
    auto record = s ? s->loadTable(name) : std::nullopt;
    // A record is an object; anything else counts as missing.
    if (!record || !record->is_object()) return std::nullopt;
    return record;
}

// A record that does not read after start-up (no key this run, storage failing meanwhile): the
// copy start-up made, kept up to date by every save, stands in for it.
nlohmann::json load(const char* name, const nlohmann::json& inMemory) {
    if (auto record = read(name)) return *record;
    return inMemory.is_object() ? inMemory : nlohmann::json::object();
}

bool save(const nlohmann::json& record, const char* name) {
    SaveFiles* s = saves();
    return s && s->saveTable(record, name);
}

}  // namespace

nlohmann::json loadSettingsRecord() { return load("setting.json", shell().loadedSettings); }
std::optional<nlohmann::json> readSettingsRecord() { return read("setting.json"); }

bool saveSettingsRecord(const nlohmann::json& record) {
    shell().loadedSettings = record;
    return save(record, "setting.json");
}

nlohmann::json loadUserRecord() { return load("userInfo.json", shell().loadedUserInfo); }

bool saveUserRecord(const nlohmann::json& record) {
    shell().loadedUserInfo = record;
    return save(record, "userInfo.json");
}

}  // namespace pebble
