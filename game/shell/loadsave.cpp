#include "game/shell/loadsave.h"

#include "game/bridge/bridge.h"

namespace pebble {
namespace {

constexpr const char* kSaveFolderError = "Attempted to save a table to an invalid location";
constexpr const char* kLoadFolderError = "Attempted to load a table from an invalid location";

Folder checkedFolder(std::optional<Folder> folder, const char* error) {
    Folder f = folder.value_or(Folder::Documents);
    if (f != Folder::Documents && f != Folder::Caches && f != Folder::Temporary) throw InvalidSaveFolder(error);
    return f;
}

// Strings that are not valid UTF-8 are replaced rather than thrown on: a save must not crash.
std::string encode(const nlohmann::json& record) {
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Both records are objects; any other value would have its keys looked up by the caller, so it
// counts as a file that does not decode.
std::optional<nlohmann::json> decode(const std::string& text) {
    auto value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    return value;
}

}  // namespace

const SecretText& SaveFiles::goToEatingCleaningMoods() {
    if (!bridge_) {
        key_ = SecretText("-");
        return key_;
    }
    // Empty material: the bridge uses the material of the settings.
    key_ = SecretText(bridge_->secureJson(false, "", "x", true));
    return key_;
}

const SecretText& SaveFiles::key() {
    // No save file is touched without the key; obtain it if start-up has not yet.
    if (key_.empty()) goToEatingCleaningMoods();
    return key_;
}

bool SaveFiles::write(const std::string& text, const std::string& fileName, std::optional<Folder> folder) {
    // The write replaces the file atomically: a failure leaves the old one readable.
    return files_.write(folder.value_or(Folder::Documents), fileName, text);
}

std::optional<std::string> SaveFiles::read(const std::string& fileName, std::optional<Folder> folder) {
    return files_.read(folder.value_or(Folder::Documents), fileName);
}

bool SaveFiles::saveTable(const nlohmann::json& record, const std::string& fileName, std::optional<Folder> folder) {
    checkedFolder(folder, kSaveFolderError);
    std::string text = encode(record);
    if (bridge_) {
        text = bridge_->secureJson(true, text, key().reveal(), false);
        // The cipher gave nothing: keep the old file rather than write an empty one.
        if (text.empty()) return false;
    }
    return write(text, fileName, folder);
}

std::optional<nlohmann::json> SaveFiles::loadTable(const std::string& fileName, std::optional<Folder> folder) {
    checkedFolder(folder, kLoadFolderError);
    auto text = read(fileName, folder);
    if (!text || text->empty()) return std::nullopt;
    if (!bridge_) return decode(*text);
    std::string plain = bridge_->secureJson(false, *text, key().reveal(), false);
    if (plain.empty()) return std::nullopt;
    return decode(plain);
}

bool SaveFiles::saveUnsecureTable(const nlohmann::json& record, const std::string& fileName,
                                  std::optional<Folder> folder) {
    checkedFolder(folder, kSaveFolderError);
    return write(encode(record), fileName, folder);
}

std::optional<nlohmann::json> SaveFiles::loadUnsecureTable(const std::string& fileName, std::optional<Folder> folder) {
    checkedFolder(folder, kLoadFolderError);
    auto text = read(fileName, folder);
    if (!text) return std::nullopt;
    return decode(*text);
}

}  // namespace pebble
