#include "game/bridge/bridge_cipher.h"

#include "game/bridge/save_cipher.h"
#include "runtime/core/trace.h"

namespace pebble {

BridgeCipher::BridgeCipher(SecretText settingsMaterial, FileSystem& files)
    : settingsMaterial_(std::move(settingsMaterial)), files_(files) {}

const SecretText& BridgeCipher::ownMaterial() {
    static const SecretText none;
    if (own_) return *own_;
    if (!settingsMaterial_.empty()) return *(own_ = settingsMaterial_);
    if (auto stored = files_.read(Folder::Documents, kMaterialFile)) {
        std::string text = *stored;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
        if (!text.empty()) return *(own_ = SecretText(std::move(text)));
    } else if (files_.present(Folder::Documents, kMaterialFile)) {
        // There but unreadable this time (permissions, a failing disk): the records made with it
        // are still good. Never replace it; this run has no key and writes no record.
        consoleLine("Save key material could not be read; nothing is saved this run");
        return none;
    }
    std::string made = makeKeyMaterial();
    std::string error;
    if (!files_.write(Folder::Documents, kMaterialFile, made + "\n", &error)) {
        // Saves still work this run; they will not read after a restart.
        consoleLine("Save key material could not be kept: " + error);
    }
    return *(own_ = SecretText(std::move(made)));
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
