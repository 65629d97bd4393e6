#pragma once
// Which way the window draws: the accelerated renderer pays off only where there is a GPU; on a
// machine without one it is a software rasterizer behind OpenGL, slower to start and to draw
// than SDL's own software renderer.
#include <string>

namespace pebble {

enum class DrawingPath { Software, Gpu };

// Whether the machine has a GPU render node (renderD* under `dri`), found without opening it,
// so that deciding creates no GL context.
bool hasRenderNode(const std::string& dri = "/dev/dri");

// `forced` is the --renderer option ("software", "gpu" or empty for the cheaper one here).
DrawingPath chooseDrawingPath(const std::string& forced, bool renderNode);

const char* drawingPathName(DrawingPath p);

}  // namespace pebble
