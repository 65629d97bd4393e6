#pragma once
// Picture bytes made in the tests: headers that claim a size, and real small PNG files.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>

namespace pebble::testing {

inline std::string be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
inline std::string be16(unsigned v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }

// A PNG signature and IHDR chunk claiming width by height; no pixel data follows.
inline std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(width) + be32(height) +
           std::string("\x08\x06\x00\x00\x00", 5) + be32(0);
}

// A JPEG start, an APP0 segment and a baseline frame header claiming width by height.
inline std::string jpegHeader(unsigned width, unsigned height) {
    std::string app0 = std::string("\xff\xe0", 2) + be16(16) + std::string("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14);
    std::string sof = std::string("\xff\xc0", 2) + be16(17) + "\x08" + be16(height) + be16(width) +
                      std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return std::string("\xff\xd8", 2) + app0 + sof;
}

// Writes a w by h PNG of one colour to path; false when SDL cannot.
inline bool writeSolidPng(const std::string& path, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace pebble::testing
