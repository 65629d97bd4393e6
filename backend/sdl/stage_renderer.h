#pragma once
// Paints the display tree into an SDL renderer: the window's, or a software one headless.
// Every object becomes textured triangles, so any mix of scales, mirrors and turns is exact.
#include <list>
#include <map>
#include <string>
#include <tuple>

#include "backend/sdl/sdl_media.h"
#include "runtime/display/content_area.h"
#include "runtime/display/stage.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pebble {

class StageRenderer {
public:
    StageRenderer(SDL_Renderer* renderer, SdlMedia& media);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Clears to black and paints every layer; the caller presents or reads the pixels.
    void draw(const Stage& stage, const Letterbox& box);
    // Drops every texture (after the window's renderer was reset, for instance).
    void forget();
    std::size_t textureCount() const { return images_.size() + texts_.size(); }

private:
    struct Tex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
    };
    void drawObject(const DisplayObject& o, const Affine& parent, double parentAlpha);
    Tex* image(const Image& img);
    Tex* text(const Text& t, double pixelsPerUnit);
    void quad(SDL_Texture* tex, const Affine& m, const Bounds& r, const Color& c, double alpha);
    void polygon(const Affine& m, const std::vector<Vec2>& pts, const Color& c, double alpha);
    void ring(const Affine& m, const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, const Color& c,
              double alpha);

    SDL_Renderer* renderer_;
    SdlMedia& media_;
    double scale_ = 1;
    std::map<std::tuple<int, std::string, std::string>, Tex> images_;
    using TextKey = std::tuple<std::string, std::string, int, int, std::string>;
    std::map<TextKey, Tex> texts_;
    std::list<TextKey> textOrder_;
};

}  // namespace pebble
