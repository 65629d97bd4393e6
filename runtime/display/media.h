#pragma once
// What the display tree needs to know about pictures and texts before anything is drawn:
// their sizes in content units. The backend answers from the files and fonts; the makers of
// pictures and texts are handed it, and so is whatever measures a picture before it makes one.
#include <optional>
#include <string>
#include <utility>

#include "runtime/platform/folder.h"

namespace pebble {

struct TextStyle {
    std::string font;   // resource name such as "BHoma.ttf"
    double size = 14;   // content units
    double width = 0;   // 0: one line per "\n", no wrapping
    std::string align = "center";  // "left", "center" or "right" for lines of a multi-line text
};

class Media {
public:
    virtual ~Media() = default;
    // Size in content units of a picture at its base ("@1x") resolution; nullopt when it is missing.
    virtual std::optional<std::pair<double, double>> imageSize(const std::string& path, Folder folder) = 0;
    virtual std::pair<double, double> textSize(const std::string& text, const TextStyle& style) = 0;

    // A picture's width and height in content units at scale 1; 0 by 0 when it is missing.
    std::pair<double, double> pictureSize(const std::string& path, Folder folder = Folder::Resource) {
        return imageSize(path, folder).value_or(std::pair<double, double>{0, 0});
    }
};

// The runtime's stand-in until the program hands in its media: every picture is missing, and a
// text is measured roughly, half its size wide for each byte and 1.2 times its size high.
class RoughMedia : public Media {
public:
    std::optional<std::pair<double, double>> imageSize(const std::string&, Folder) override { return std::nullopt; }
    std::pair<double, double> textSize(const std::string& text, const TextStyle& style) override {
        return {style.size * 0.5 * static_cast<double>(text.size()), style.size * 1.2};
    }
};

}  // namespace pebble
