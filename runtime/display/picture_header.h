#pragma once
// The pixel size of a PNG or JPEG picture read from its header, before anything is decoded: a
// picture that comes from outside (a download) is measured first, so that a small file claiming
// a huge size is never decoded.
#include <optional>
#include <string_view>

namespace pebble {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// A downloaded picture whose longer side is above this is not shown.
constexpr int kMaxPictureSide = 4096;

// The size in the PNG IHDR chunk or the first JPEG frame header; nullopt when the bytes are
// neither, are cut before the size, or give a zero side.
std::optional<PixelSize> pictureHeaderSize(std::string_view bytes);

// Whether a picture of this size may be decoded: both sides from 1 to kMaxPictureSide.
bool pictureSizeAllowed(const PixelSize& size);

}  // namespace pebble
