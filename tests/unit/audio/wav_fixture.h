/*
 * Builds test files byte by byte, so the tests need no stored sounds, and keeps them in a folder
 * that lives as long as its `TempFolder`. The writers create no folders: the parent must exist
 * already, or no file appears and nothing is thrown.
 */
#pragma once
// Small sound files written by the tests themselves: 16-bit mono sines, and broken files.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace pebble::testing {

inline void writeSineWav(const std::filesystem::path& file, int ms, int rate = 22050) {
    // Multiplied in 64 bits, as 22050 times the length would overflow an `int` after about 97
    // seconds. A part of a frame is dropped: 250 ms gives 5512 frames.
    const std::uint32_t frames = static_cast<std::uint32_t>(std::int64_t(rate) * ms / 1000);
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the low byte first, as WAV requires, whatever the byte order of the machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    out.write("RIFF", 4);
    // Counts what follows this field: 36 more header bytes and the samples, so 11060 for 5512
    // frames.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        double s = std::sin(2.0 * M_PI * 440.0 * i / rate) * 0.3;
        // Going through the signed type first keeps the two's complement bits of negative samples.
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767)));
    }
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// A fresh folder under the system's temporary folder, removed with the fixture.
class TempFolder {
public:
    explicit TempFolder(const std::string& name) {
        // The process id keeps parallel test runs apart, the counter keeps folders within one
        // process apart.
        path_ = std::filesystem::temp_directory_path() /
                (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // The overload with an error code does not throw on a file system error, which a
        // destructor must not do.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path path_;
};

}  // namespace pebble::testing
