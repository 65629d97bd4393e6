#pragma once
// What the display tree needs to know about pictures and texts before anything is drawn:
// their sizes in content units. The backend answers from the files and fonts.
#include <optional>
#include <string>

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
};

}  // namespace pebble
