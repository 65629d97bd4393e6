/*
 * Turns save text into one enciphered line and back, and makes the keys for it. deriveSaveKey
 * gives a text key, which encipherSaveText and decipherSaveText each hash once more into the bytes
 * secretbox takes, so a key text may have any length. Both directions must use the same key text
 * and the same box context. Behind the prefix the decoded bytes are the nonce, then the
 * authentication tag, then the ciphertext.
 */
#include "game/bridge/save_cipher.h"

#include <sodium.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace pebble {
namespace {

constexpr std::string_view kPrefix = "PHS1:";
constexpr std::string_view kKeyContext = "pebblehop save key v1";
// Part of the save format: with another context here, texts enciphered earlier would no longer
// open.
constexpr std::string_view kBoxContext = "pebblehop save box v1";

using KeyBytes = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

void ensureSodium() {
    // sodium_init gives 1 when the library is already running, hence the >= 0. The static keeps
    // the first result, so after a failed start later calls throw too.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not start");
}

// Keyed BLAKE2b with a fixed context: different uses of the same text give unrelated bytes.
KeyBytes hashWithContext(std::string_view text, std::string_view context) {
    ensureSodium();
    KeyBytes out{};
    crypto_generichash(out.data(), out.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       reinterpret_cast<const unsigned char*>(context.data()), context.size());
    return out;
}

std::string toBase64(const unsigned char* data, std::size_t size) {
    const int variant = sodium_base64_VARIANT_ORIGINAL;
    // The encoded length counts a terminating zero: 32 bytes need 45 characters here, cut to 44
    // below.
    std::string out(sodium_base64_ENCODED_LEN(size, variant), '\0');
    sodium_bin2base64(out.data(), out.size(), data, size, variant);
    out.resize(out.size() - 1);  // the terminating zero
    return out;
}

std::optional<std::vector<unsigned char>> fromBase64(std::string_view text) {
    std::vector<unsigned char> out(text.size() / 4 * 3 + 3);
    std::size_t len = 0;
    const char* end = nullptr;
    // Given an end pointer, sodium_base642bin can stop at a foreign character and still report
    // success; comparing end with the text's end is what rejects such input.
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &len, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    out.resize(len);
    return out;
}

}  // namespace

std::string deriveSaveKey(std::string_view keyMaterial) {
    KeyBytes k = hashWithContext(keyMaterial, kKeyContext);
    std::string out = toBase64(k.data(), k.size());
    sodium_memzero(k.data(), k.size());
    return out;
}

std::string encipherSaveText(std::string_view plain, std::string_view key) {
    KeyBytes k = hashWithContext(key, kBoxContext);
    // A 5-byte text gives 24 + 16 + 5 = 45 bytes, so 60 base64 characters and 65 with the prefix.
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    unsigned char* nonce = box.data();
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce, k.data());
    sodium_memzero(k.data(), k.size());
    return std::string(kPrefix) + toBase64(box.data(), box.size());
}

std::optional<std::string> decipherSaveText(std::string_view text, std::string_view key) {
    // Editors and copies may add a line end; nothing else is forgiven.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    if (text.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    auto box = fromBase64(text.substr(kPrefix.size()));
    // Anything under 40 bytes must stop here, or the unsigned subtractions below would wrap to a
    // huge length. Exactly 40 bytes is an enciphered empty text.
    if (!box || box->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
    KeyBytes k = hashWithContext(key, kBoxContext);
    const std::size_t cipherLen = box->size() - crypto_secretbox_NONCEBYTES;
    std::string plain(cipherLen - crypto_secretbox_MACBYTES, '\0');
    int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                        box->data() + crypto_secretbox_NONCEBYTES, cipherLen, box->data(),
                                        k.data());
    sodium_memzero(k.data(), k.size());
    if (rc != 0) return std::nullopt;
    return plain;
}

std::string makeKeyMaterial() {
    ensureSodium();
    std::array<unsigned char, 32> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::string out = toBase64(bytes.data(), bytes.size());
    sodium_memzero(bytes.data(), bytes.size());
    return out;
}

}  // namespace pebble
