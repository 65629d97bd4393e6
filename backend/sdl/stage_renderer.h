#pragma once
// Paints the display tree into an SDL renderer: the window's, or a software one headless.
// Every object becomes a copy or textured triangles, so any mix of scales, mirrors and turns is
// exact; nothing is painted outside the content area (the bars stay black). The frame is kept as
// a list of operations so that the next one paints only where it differs. The textures it paints
// with come from its texture cache.
#include <set>
#include <string>
#include <tuple>

#include "backend/sdl/draw_list.h"
#include "backend/sdl/sdl_media.h"
#include "backend/sdl/texture_cache.h"
#include "runtime/display/content_area.h"
#include "runtime/display/stage.h"

struct SDL_Renderer;

namespace pebble {

class StageRenderer {
public:
    StageRenderer(SDL_Renderer* renderer, SdlMedia& media);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Clears to black and paints every layer; the caller presents or reads the pixels.
    void draw(const Stage& stage, const Letterbox& box);
    // Paints where this frame differs from the last one painted, or all of it when `whole` (the
    // target's pixels were lost: first frame, resize, expose). A target that does not keep its
    // pixels between frames (`keepsPixels` false: a GPU's swapped buffers) is painted whole when
    // anything changed. Returns the rectangles painted, in the target's pixels; none when the
    // picture has not changed.
    std::vector<SDL_Rect> update(const Stage& stage, const Letterbox& box, bool whole, bool keepsPixels = true);
    // Drops every texture (after the window's renderer was reset, for instance).
    void forget();
    std::size_t textureCount() const { return textures_.count(); }
    // How many picture files have been decoded so far (each texture is made once per file).
    std::size_t pictureDecodes() const { return textures_.decodes(); }
    std::size_t textureBytes() const { return textures_.bytes(); }
    // Where the target keeps its pixels and only changes are painted, a picture shown at another
    // size than its pixels is painted from a copy made at that size: a stretch cut by a changed
    // rectangle would round its pixels differently from the whole one, leaving seams.
    void setFitPictures(bool on) { fitPictures_ = on; }
    // Textures not in the frame are kept up to this many bytes beyond those the frame uses; the
    // least recently used go first (what a removed scene showed, for one).
    static constexpr std::size_t kSpareTextureBytes = TextureCache::kSpareBytes;

private:
    using Tex = TextureCache::Texture;
    void drawObject(const DisplayObject& o, const Affine& parent, double parentAlpha);
    const Tex* image(const Image& img);
    const Tex* fitted(const Image& img, const Tex& t, const Affine& m, const Bounds& r, int& w, int& h);
    void oneToOne(const Tex& tex);
    void build(const Stage& stage, const Letterbox& box);
    bool offTarget(const Affine& m, const Bounds& r) const;
    void quad(const Tex& tex, const Affine& m, const Bounds& r, const Color& c, double alpha);
    void shape(const SDL_Color& col, std::vector<SDL_Vertex> verts, std::vector<int> indices);
    void polygon(const Affine& m, const std::vector<Vec2>& pts, const Color& c, double alpha);
    void ring(const Affine& m, const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, const Color& c,
              double alpha);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    double scale_ = 1;
    SDL_Rect clip_{};  // the content area in the target's pixels
    DrawList ops_, last_;
    bool lastValid_ = false;
    bool fitPictures_ = false;
    // Copies at size asked for in this frame and the last one: folder, path, width, height.
    using SizedKey = std::tuple<int, std::string, int, int>;
    std::set<SizedKey> fitNow_, fitBefore_;
};

}  // namespace pebble
