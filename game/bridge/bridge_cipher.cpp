#include "game/bridge/bridge_cipher.h"

#include "game/bridge/save_cipher.h"
#include "runtime/core/trace.h"

namespace pebble {

BridgeCipher::BridgeCipher(SecretText settingsMaterial, FileSystem& files)
    : settingsMaterial_(std::move(settingsMaterial)), files_(files) {}

namespace {

// The material as stored, without the line end; empty when the file holds nothing else.
std::string trimmedMaterial(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace

const SecretText& BridgeCipher::ownMaterial() {
    static const SecretText none;
    if (own_) return *own_;
    if (!settingsMaterial_.empty()) return *(own_ = settingsMaterial_);
    // Twice at most: a second look after another start of the game published its material first.
    for (int look = 0; look < 2; ++look) {
        if (auto stored = files_.readAtMost(Folder::Documents, kMaterialFile, kMaxMaterialBytes)) {
            std::string text = trimmedMaterial(std::move(*stored));
            if (!text.empty()) return *(own_ = SecretText(std::move(text)));
            // An empty file holds no key that any record was made with: replaced outright.
            std::string made = makeKeyMaterial();
            std::string error;
            if (!files_.write(Folder::Documents, kMaterialFile, made + "\n", &error))
                consoleLine("Save key material could not be kept: " + error);
            return *(own_ = SecretText(std::move(made)));
        }
        if (files_.present(Folder::Documents, kMaterialFile)) {
            // There but unreadable this time (permissions, a failing disk, not a regular file or far
            // too large): the records made with it may still be good. Never replace it; this run has
            // no key and writes no record.
            consoleLine("Save key material could not be read; nothing is saved this run");
            return none;
        }
        // The first start: the material is written whole under another name and only then takes
        // its own, where no other start of the game has put its material in the meantime.
        std::string made = makeKeyMaterial();
        std::string error;
        switch (files_.publish(Folder::Documents, kMaterialFile, made + "\n", &error)) {
            case FileSystem::Publish::Published: return *(own_ = SecretText(std::move(made)));
            case FileSystem::Publish::Exists: continue;  // the other start's material is the one
            case FileSystem::Publish::Failed: break;
        }
        // Saves still work this run; they will not read after a restart.
        consoleLine("Save key material could not be kept: " + error);
        return *(own_ = SecretText(std::move(made)));
    }
    consoleLine("Save key material could not be read; nothing is saved this run");
    return none;
}

std::string BridgeCipher::secureJson(bool encipher, const std::string& text, const std::string& key, bool keyMode) {
    if (keyMode) {
        const std::string& material = text.empty() ? ownMaterial().reveal() : text;
        // No material: no key, which the save files take as "nothing is written this run".
        return material.empty() ? std::string() : deriveSaveKey(material);
    }
    // Without a key nothing is enciphered or deciphered.
    if (key.empty()) return "";
    if (encipher) return encipherSaveText(text, key);
    if (auto plain = decipherSaveText(text, key)) return *plain;
    consoleLine("Save text does not decipher");
    return "";
}

}  // namespace pebble
