#pragma once
// Paints the display tree into an SDL renderer: the window's, or a software one headless.
// Every object becomes a copy or textured triangles, so any mix of scales, mirrors and turns is
// exact; nothing is painted outside the content area (the bars stay black). The frame is kept as
// a list of operations so that the next one paints only where it differs.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "backend/sdl/draw_list.h"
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
    // Paints where this frame differs from the last one painted, or all of it when `whole` (the
    // target's pixels were lost: first frame, resize, expose). A target that does not keep its
    // pixels between frames (`keepsPixels` false: a GPU's swapped buffers) is painted whole when
    // anything changed. Returns the rectangles painted, in the target's pixels; none when the
    // picture has not changed.
    std::vector<SDL_Rect> update(const Stage& stage, const Letterbox& box, bool whole, bool keepsPixels = true);
    // Drops every texture (after the window's renderer was reset, for instance).
    void forget();
    std::size_t textureCount() const { return images_.size() + texts_.size(); }
    // How many picture files have been decoded so far (each texture is made once per file).
    std::size_t pictureDecodes() const { return decodes_; }
    std::size_t textureBytes() const { return bytes_; }
    // Where the target keeps its pixels and only changes are painted, a picture shown at another
    // size than its pixels is painted from a copy made at that size: a stretch cut by a changed
    // rectangle would round its pixels differently from the whole one, leaving seams.
    void setFitPictures(bool on) { fitPictures_ = on; }
    // Textures not in the frame are kept up to this many bytes beyond those the frame uses; the
    // least recently used go first (what a removed scene showed, for one).
    static constexpr std::size_t kSpareTextureBytes = 8u << 20;

private:
    // Which file a texture was made from: device, inode, size and change time.
    struct FileStamp {
        bool present = false;
        unsigned long long dev = 0, ino = 0;
        long long size = 0, sec = 0, nsec = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct Tex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        FileStamp stamp;
        std::uint64_t usedInFrame = 0;
    };
    static FileStamp stampOf(const std::string& path);
    void drawObject(const DisplayObject& o, const Affine& parent, double parentAlpha);
    Tex* image(const Image& img);
    Tex* fitted(const Image& img, const Tex& t, const Affine& m, const Bounds& r, int& w, int& h);
    Tex* text(const Text& t, double pixelsPerUnit);
    void oneToOne(const Tex& tex);
    void build(const Stage& stage, const Letterbox& box);
    void trim();
    Tex* used(Tex* t);
    void release(Tex& t);
    bool offTarget(const Affine& m, const Bounds& r) const;
    void quad(const Tex& tex, const Affine& m, const Bounds& r, const Color& c, double alpha);
    void shape(const SDL_Color& col, std::vector<SDL_Vertex> verts, std::vector<int> indices);
    void polygon(const Affine& m, const std::vector<Vec2>& pts, const Color& c, double alpha);
    void ring(const Affine& m, const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, const Color& c,
              double alpha);

    SDL_Renderer* renderer_;
    SdlMedia& media_;
    double scale_ = 1;
    std::size_t decodes_ = 0;
    SDL_Rect clip_{};  // the content area in the target's pixels
    DrawList ops_, last_;
    bool lastValid_ = false;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
    bool fitPictures_ = false;
    using ImageKey = std::tuple<int, std::string, std::string>;
    std::set<ImageKey> fitNow_, fitBefore_;
    std::map<std::tuple<int, std::string, std::string>, Tex> images_;
    using TextKey = std::tuple<std::string, std::string, int, int, std::string>;
    std::map<TextKey, Tex> texts_;
};

}  // namespace pebble
