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
    // How many picture files have been decoded so far (each texture is made once per file).
    std::size_t pictureDecodes() const { return decodes_; }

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
    };
    static FileStamp stampOf(const std::string& path);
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
    std::size_t decodes_ = 0;
    std::map<std::tuple<int, std::string, std::string>, Tex> images_;
    using TextKey = std::tuple<std::string, std::string, int, int, std::string>;
    std::map<TextKey, Tex> texts_;
    std::list<TextKey> textOrder_;
};

}  // namespace pebble
