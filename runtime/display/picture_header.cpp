/*
 * Finds a picture's width and height in its leading bytes. pictureHeaderSize() chooses the format
 * by signature, and both format readers end in sized(), which refuses a zero side. The byte
 * helpers check no bounds, so a reader must test the length before it calls them. A size returned
 * here may still be too large; pictureSizeAllowed() is a separate question for the caller.
 */
#include "runtime/display/picture_header.h"

#include <cstdint>

namespace pebble {
namespace {

// Going through unsigned char stops a byte such as 0xFF from being sign-extended where char is
// signed, which would spoil the shifts.
unsigned byteAt(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }

std::uint32_t be32(std::string_view b, std::size_t i) {
    return (byteAt(b, i) << 24) | (byteAt(b, i + 1) << 16) | (byteAt(b, i + 2) << 8) | byteAt(b, i + 3);
}

unsigned be16(std::string_view b, std::size_t i) { return (byteAt(b, i) << 8) | byteAt(b, i + 1); }

std::optional<PixelSize> sized(std::uint64_t w, std::uint64_t h) {
    // Sides beyond int are as refused as any other oversize one; clamp rather than wrap.
    constexpr std::uint64_t cap = 0x7fffffff;
    if (w == 0 || h == 0) return std::nullopt;
    return PixelSize{static_cast<int>(w < cap ? w : cap), static_cast<int>(h < cap ? h : cap)};
}

std::optional<PixelSize> pngSize(std::string_view b) {
    // Signature, then the IHDR chunk first: length 13, type, width, height.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
    // Width fills bytes 16 to 19 and height 20 to 23, hence the minimum of 24.
    return sized(be32(b, 16), be32(b, 20));
}

std::optional<PixelSize> jpegSize(std::string_view b) {
    std::size_t i = 2;
    while (i + 1 < b.size()) {
        if (byteAt(b, i) != 0xFF) return std::nullopt;  // markers follow one another in the header
        unsigned marker = byteAt(b, i + 1);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        // Now at the length field, which counts its own two bytes, so adding the length lands on
        // the next marker.
        i += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA || i + 2 > b.size()) return std::nullopt;  // no frame before the data
        unsigned length = be16(b, i);
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie inside the frame range but carry no picture size.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || i + 7 > b.size()) return std::nullopt;
            // Height comes before width here, after the two length bytes and one precision byte.
            return sized(be16(b, i + 5), be16(b, i + 3));
        }
        i += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PixelSize> pictureHeaderSize(std::string_view bytes) {
    static constexpr std::string_view png("\x89PNG\r\n\x1a\n", 8);
    if (bytes.substr(0, png.size()) == png) return pngSize(bytes);
    if (bytes.size() >= 3 && byteAt(bytes, 0) == 0xFF && byteAt(bytes, 1) == 0xD8 && byteAt(bytes, 2) == 0xFF)
        return jpegSize(bytes);
    return std::nullopt;
}

bool pictureSizeAllowed(const PixelSize& size) {
    return size.width >= 1 && size.height >= 1 && size.width <= kMaxPictureSide && size.height <= kMaxPictureSide;
}

}  // namespace pebble
