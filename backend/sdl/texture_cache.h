#pragma once
// The textures the painter shows: pictures (and their copies made at a size) and texts, each made
// once by its key and kept while it is shown. Those not in the frame are kept up to a spare of
// bytes beyond what the frame uses; the least recently used go first.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "backend/sdl/sdl_media.h"
#include "runtime/display/display.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace pebble {

class TextureCache {
public:
    struct Texture {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;  // its pixels
    };

    TextureCache(SDL_Renderer* renderer, SdlMedia& media);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A new frame begins: what it asks for from now on is what it uses.
    void beginFrame() { ++frame_; }
    // The texture of a picture at the content scale `scale`, or none when it cannot be shown.
    // `replaced` is set when an earlier texture of it was dropped for a new file (a download
    // saved again under the same name).
    const Texture* picture(const Image& img, double scale, bool& replaced);
    // A copy of a resource picture made at w x h pixels: the one made already, or none.
    const Texture* sizedCopy(const Image& img, int w, int h);
    // Makes that copy from the picture's file, stretched smoothly; none when it cannot be made.
    const Texture* makeSizedCopy(const Image& img, double scale, int w, int h);
    // A text's picture drawn at `pixelsPerUnit`, never larger than the target.
    const Texture* text(const Text& t, double pixelsPerUnit);
    // Releases what the frame did not use beyond the spare; called once the frame was compared
    // with the last one, so that no texture of the last frame is freed (and its address reused)
    // while the two are compared.
    void trim();
    // Drops every texture.
    void clear();

    std::size_t count() const { return images_.size() + texts_.size(); }
    std::size_t bytes() const { return bytes_; }
    // How many picture files have been decoded so far (each texture is made once per file).
    std::size_t decodes() const { return decodes_; }

    static constexpr std::size_t kSpareBytes = 8u << 20;

private:
    // Which file a texture was made from: device, inode, size and change time.
    struct FileStamp {
        bool present = false;
        unsigned long long dev = 0, ino = 0;
        long long size = 0, sec = 0, nsec = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct Entry {
        Texture texture;
        FileStamp stamp;
        std::uint64_t usedInFrame = 0;
    };
    using ImageKey = std::tuple<int, std::string, std::string>;  // folder, path, size of a copy
    using TextKey = std::tuple<std::string, std::string, int, int, std::string>;

    static FileStamp stampOf(const std::string& path);
    static ImageKey sizedKey(const Image& img, int w, int h);
    // The one way a surface becomes a texture: blended by its alpha, its bytes counted.
    Texture fromSurface(SDL_Surface* s);
    const Texture* used(Entry* e);
    void release(Entry& e);

    SDL_Renderer* renderer_;
    SdlMedia& media_;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
    std::size_t decodes_ = 0;
    std::map<ImageKey, Entry> images_;
    std::map<TextKey, Entry> texts_;
};

}  // namespace pebble
