/*
 * Checks that a text enciphered with a key comes back unchanged with that key, and that a changed
 * text or another key gives no value at all. Keys come from `deriveSaveKey`, which depends on the
 * material alone, and new material comes from `makeKeyMaterial`.
 */
#include <gtest/gtest.h>

#include "game/bridge/save_cipher.h"

namespace pebble {
namespace {

const std::string kRecord = R"({"Setting":{"music":true,"blockedVersion":0},"adsAppName":"بازی اعداد","version":"1.0.0"})";

TEST(SaveCipher, RoundTripsAnyTextAsOnePrintableLine) {
    const std::string key = deriveSaveKey("material-a");
    std::string binary;
    // Each byte value once, including zero and both line end characters.
    for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
    for (const std::string& plain : {kRecord, std::string(), binary, std::string(200000, 'x')}) {
        std::string box = encipherSaveText(plain, key);
        // The range leaves out space and control characters, so a line end added by a text file
        // cannot be mistaken for part of the box.
        for (char c : box) ASSERT_TRUE(c >= 0x21 && c <= 0x7e) << "not text-file safe";
        EXPECT_EQ(decipherSaveText(box, key), plain);
        EXPECT_EQ(decipherSaveText(box + "\n", key), plain);  // a text file's line end
        EXPECT_EQ(decipherSaveText(box + "\r\n", key), plain);
    }
    // A fresh nonce each time: the same record never looks the same twice.
    EXPECT_NE(encipherSaveText(kRecord, key), encipherSaveText(kRecord, key));
    EXPECT_EQ(encipherSaveText(kRecord, key).find("music"), std::string::npos);
}

TEST(SaveCipher, ChangedCutForeignAndJunkTextsDoNotDecipher) {
    const std::string key = deriveSaveKey("material-a");
    const std::string box = encipherSaveText(kRecord, key);

    for (std::size_t i = 0; i < box.size(); i += 7) {
        std::string tampered = box;
        // Always a real change: 'A' becomes 'B' and the rest become 'A'. Both are ordinary
        // letters, so the refusal is not owed to an unprintable character.
        tampered[i] = tampered[i] == 'A' ? 'B' : 'A';
        EXPECT_FALSE(decipherSaveText(tampered, key)) << "byte " << i;
    }
    for (std::size_t len : {std::size_t(0), std::size_t(3), std::size_t(5), std::size_t(40), box.size() - 4,
                            box.size() - 1}) {
        EXPECT_FALSE(decipherSaveText(box.substr(0, len), key)) << "cut to " << len;
    }
    EXPECT_FALSE(decipherSaveText(box, deriveSaveKey("material-b")));
    // A text that was never derived as a key is refused as well, without an exception.
    EXPECT_FALSE(decipherSaveText(box, "x"));

    // The length is needed because the text starts with a zero byte, where a plain C string would
    // end.
    std::string binary("\x00\xff\x10PHS1:\x80", 9);
    for (const std::string& junk : {std::string(), kRecord, binary, std::string("PHS1:"), std::string("PHS1:!!!!"),
                                    std::string("PHS1:") + std::string(64, 'A'), box + box, " " + box}) {
        EXPECT_FALSE(decipherSaveText(junk, key)) << junk;
    }
}

TEST(SaveCipher, TheKeyFollowsTheMaterialOnly) {
    EXPECT_EQ(deriveSaveKey("m"), deriveSaveKey("m"));
    EXPECT_NE(deriveSaveKey("m"), deriveSaveKey("n"));
    EXPECT_NE(makeKeyMaterial(), makeKeyMaterial());
    // 32 bytes make 11 groups of three, the last one padded, at 4 characters each.
    EXPECT_EQ(makeKeyMaterial().size(), 44u);  // 32 bytes in base64
}

}  // namespace
}  // namespace pebble
