#include "game/shell/loadsave.h"

#include "game/bridge/bridge.h"
#include "runtime/core/trace.h"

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

}  // namespace

std::optional<nlohmann::json> decodeRecord(std::string_view text) {
    auto value = parseBoundedJson(text, kRecordBounds);
    // Both records are objects; any other value would have its keys looked up by the caller, so
    // it counts as a file that does not decode.
    if (!value || !value->is_object()) return std::nullopt;
    return value;
}

const SecretText& SaveFiles::obtainSaveKey() {
    if (!bridge_) {
        key_ = SecretText("-");
        return key_;
    }
    // Empty material: the bridge uses the material of the settings.
    key_ = SecretText(bridge_->secureJson(false, "", "x", true));
    keyAsked_ = true;
    return key_;
}

const SecretText& SaveFiles::key() {
    // No save file is touched without the key; obtain it if start-up has not yet.
    if (!keyAsked_) obtainSaveKey();
    return key_;
}

bool SaveFiles::canWrite() { return !bridge_ || !key().empty(); }

std::string SaveFiles::damagedName(const std::string& fileName, int age) {
    std::string name = fileName + kDamagedSuffix;
    return age == 0 ? name : name + "." + std::to_string(age);
}

bool SaveFiles::keepDamaged(const std::string& fileName) {
    if (!files_.present(Folder::Documents, fileName)) return true;
    // The copies kept before move one place older; the oldest of them gives way.
    for (int age = kKeptDamaged - 1; age > 0; --age) {
        const std::string older = damagedName(fileName, age - 1);
        if (files_.present(Folder::Documents, older)) files_.rename(Folder::Documents, older, damagedName(fileName, age));
    }
    const std::string aside = damagedName(fileName, 0);
    if (!files_.rename(Folder::Documents, fileName, aside)) {
        consoleLine(fileName + " does not read and could not be moved aside; it is left as it is");
        return false;
    }
    consoleLine(fileName + " does not read; kept as " + aside);
    return true;
}

bool SaveFiles::write(const std::string& text, const std::string& fileName, std::optional<Folder> folder) {
    // The write replaces the file atomically: a failure leaves the old one readable.
    return files_.write(folder.value_or(Folder::Documents), fileName, text);
}

std::optional<std::string> SaveFiles::read(const std::string& fileName, std::optional<Folder> folder) {
    // Far larger than any record could be written (the cipher adds about a third): damage, and
    // not read into memory at all. What is not a regular file (a FIFO, a device) does not read.
    return files_.readAtMost(folder.value_or(Folder::Documents), fileName, kMaxRecordFileBytes);
}

bool SaveFiles::saveTable(const nlohmann::json& record, const std::string& fileName, std::optional<Folder> folder) {
    checkedFolder(folder, kSaveFolderError);
    std::string text = encode(record);
    // A record beyond the bounds would not load again: not written, the old file stays, as on a
    // full disk.
    if (!parseBoundedJson(text, kRecordBounds)) return false;
    if (bridge_) {
        if (!canWrite()) return false;  // no key this run: the files on disk stay as they are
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
    if (!bridge_) return decodeRecord(*text);
    if (key().empty()) return std::nullopt;
    std::string plain = bridge_->secureJson(false, *text, key().reveal(), false);
    if (plain.empty()) return std::nullopt;
    return decodeRecord(plain);
}

bool SaveFiles::saveUnsecureTable(const nlohmann::json& record, const std::string& fileName,
                                  std::optional<Folder> folder) {
    checkedFolder(folder, kSaveFolderError);
    std::string text = encode(record);
    if (!parseBoundedJson(text, kRecordBounds)) return false;
    return write(text, fileName, folder);
}

std::optional<nlohmann::json> SaveFiles::loadUnsecureTable(const std::string& fileName, std::optional<Folder> folder) {
    checkedFolder(folder, kLoadFolderError);
    auto text = read(fileName, folder);
    if (!text) return std::nullopt;
    return decodeRecord(*text);
}

}  // namespace pebble
