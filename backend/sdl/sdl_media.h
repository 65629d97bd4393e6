#pragma once
// Sizes of pictures (from their file headers, nothing decoded) and texts, for the display tree.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/sdl/text_layout.h"
#include "runtime/display/media.h"

namespace pebble {

// Turns (folder, name) into a file path; "" when the name is refused or the folder unknown.
using PathResolver = std::function<std::string(Folder, const std::string&)>;

// Width and height in pixels read from a PNG or JPEG header.
std::optional<std::pair<int, int>> readImageHeaderSize(const std::string& file);

// The file of a picture's variant for a content scale: "@4x" from 3, "@2x" from 1.5, when present.
struct PictureFile {
    std::string path;
    int factor = 1;
};
PictureFile pictureVariant(const PathResolver& resolve, Folder folder, const std::string& name, double contentScale);

class SdlMedia : public Media {
public:
    explicit SdlMedia(PathResolver resolve);
    std::optional<std::pair<double, double>> imageSize(const std::string& path, Folder folder) override;
    std::pair<double, double> textSize(const std::string& text, const TextStyle& style) override;

    const PathResolver& resolver() const { return resolve_; }
    TextLayout& text() { return text_; }

private:
    PathResolver resolve_;
    TextLayout text_;
    std::map<std::pair<int, std::string>, std::optional<std::pair<double, double>>> sizes_;
};

}  // namespace pebble
