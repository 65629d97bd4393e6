#pragma once
// What secureJson does, shared by every bridge that has one: the cipher of save texts and the
// save-file key, made from the caller's key material, else the settings', else material the
// bridge makes once and keeps owner-only in the documents folder (and never replaces once made).
// Two starts of the game on one new folder end up with the same material: whichever publishes
// first, the other takes it.
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/platform/file_system.h"
#include "runtime/platform/secret_text.h"

namespace pebble {

class BridgeCipher {
public:
    static constexpr const char* kMaterialFile = ".savekey";
    // Material is a line of base64 or of hexadecimal digits; a file far larger is not material.
    static constexpr std::uint64_t kMaxMaterialBytes = 4096;

    BridgeCipher(SecretText settingsMaterial, FileSystem& files);

    std::string secureJson(bool encipher, const std::string& text, const std::string& key, bool keyMode);

    // The material used when the caller gives none (made and stored at the first need). Empty
    // when the stored material is there but cannot be read: it is kept, and there is no key.
    const SecretText& ownMaterial();
    // The own material when it is already known, for masking; never makes it.
    const SecretText* knownMaterial() const { return own_ ? &*own_ : nullptr; }

private:
    SecretText settingsMaterial_;
    FileSystem& files_;
    std::optional<SecretText> own_;
};

}  // namespace pebble
