#pragma once
// The cipher of the save files: authenticated encryption (XSalsa20-Poly1305) with a fresh random
// nonce per text, written as one line of base64 behind a short prefix so it survives a text file.
// A text that was changed, cut, or made with another key does not decipher: nothing is returned
// rather than garbage.
#include <optional>
#include <string>
#include <string_view>

namespace pebble {

// The save-file key made from key material: a text, the same for the same material.
std::string deriveSaveKey(std::string_view keyMaterial);

std::string encipherSaveText(std::string_view plain, std::string_view key);
std::optional<std::string> decipherSaveText(std::string_view enciphered, std::string_view key);

// 32 random bytes as base64: new key material.
std::string makeKeyMaterial();

}  // namespace pebble
