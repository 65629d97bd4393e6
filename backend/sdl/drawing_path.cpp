/*
 * Picks the drawing path from the forced option or, for any other value, from whether a render
 * node exists.
 */
#include "backend/sdl/drawing_path.h"

#include <filesystem>

namespace pebble {

bool hasRenderNode(const std::string& dri) {
    std::error_code ec;
    // A directory that is missing or cannot be read sets the error code, which counts as no render
    // node.
    for (auto it = std::filesystem::directory_iterator(dri, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
}

DrawingPath chooseDrawingPath(const std::string& forced, bool renderNode) {
    if (forced == "software") return DrawingPath::Software;
    if (forced == "gpu") return DrawingPath::Gpu;
    return renderNode ? DrawingPath::Gpu : DrawingPath::Software;
}

const char* drawingPathName(DrawingPath p) { return p == DrawingPath::Gpu ? "gpu" : "software"; }

}  // namespace pebble
