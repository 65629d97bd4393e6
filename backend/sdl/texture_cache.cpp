/*
 * Keeps SDL textures for pictures, resized copies and texts, making each on first request and
 * handing out pointers into its maps. A lookup that yields a texture stamps its entry with the
 * current frame, and trim() uses those stamps to choose what may go. Textures are counted in
 * fromSurface() and uncounted in release(), so bytes_ holds only if both are used for each one.
 * The owner calls beginFrame(), then asks for textures, then calls trim(); a returned pointer
 * lasts until its entry is replaced or dropped.
 */
#include "backend/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/display/picture_header.h"

namespace pebble {
namespace {
// A limit on idle texts only: a frame that itself shows more than this keeps them all.
constexpr std::size_t kMaxTextTextures = 400;

// Four bytes a pixel. The sides are widened before multiplying, so the product is not computed in
// int.
std::size_t bytesOf(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, SdlMedia& media) : renderer_(renderer), media_(media) {}

TextureCache::~TextureCache() { clear(); }

// Entries are released before the maps are emptied, because erasing an entry does not destroy its
// texture.
void TextureCache::clear() {
    for (auto& [k, e] : images_) release(e);
    for (auto& [k, e] : texts_) release(e);
    images_.clear();
    texts_.clear();
}

// An entry without a texture was never counted, so it returns early. The pointer is cleared, which
// makes a second release harmless, and the subtraction is capped so the unsigned total cannot
// wrap.
void TextureCache::release(Entry& e) {
    if (!e.texture.tex) return;
    SDL_DestroyTexture(e.texture.tex);
    e.texture.tex = nullptr;
    bytes_ -= std::min(bytes_, bytesOf(e.texture.w, e.texture.h));
}

// An entry may stand for a picture that could not be made. It gives null and is not stamped, so
// trim() does not treat it as used.
const TextureCache::Texture* TextureCache::used(Entry* e) {
    if (!e || !e->texture.tex) return nullptr;
    e->usedInFrame = frame_;
    return &e->texture;
}

// The surface stays the caller's to free. Bytes are added only when a texture was really made.
TextureCache::Texture TextureCache::fromSurface(SDL_Surface* s) {
    Texture t;
    t.tex = SDL_CreateTextureFromSurface(renderer_, s);
    t.w = s->w;
    t.h = s->h;
    if (t.tex) {
        SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
        bytes_ += bytesOf(t.w, t.h);
    }
    return t;
}

TextureCache::FileStamp TextureCache::stampOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return {};
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

const TextureCache::Texture* TextureCache::picture(const Image& img, double scale, bool& replaced) {
    auto key = std::make_tuple(static_cast<int>(img.folder), img.path, std::string());
    auto it = images_.find(key);
    const bool resource = img.folder == Folder::Resource;
    // Resource pictures are taken as unchanging, so a hit costs no file access.
    if (resource && it != images_.end()) return used(&it->second);
    PictureFile f = pictureVariant(media_.resolver(), img.folder, img.path, scale);
    // A picture of another folder (a download) is decoded again only once its file has been
    // replaced: a new download under the same name gets a new inode, size or time.
    FileStamp stamp = resource ? FileStamp{} : stampOf(f.path);
    if (it != images_.end()) {
        // A file that is still missing has the same empty stamp as before, so it is not tried
        // again until it appears.
        if (it->second.stamp == stamp) return used(&it->second);
        release(it->second);
        images_.erase(it);
        replaced = true;
    }
    Entry e;
    e.stamp = stamp;
    // A download is measured before it is decoded: a small file may claim a huge size.
    auto size = resource || f.path.empty() ? std::nullopt : readImageHeaderSize(f.path);
    bool allowed = resource || (size && pictureSizeAllowed({size->first, size->second}));
    if (!f.path.empty() && allowed) {
        ++decodes_;
        if (SDL_Surface* s = IMG_Load(f.path.c_str())) {
            e.texture = fromSurface(s);
            SDL_FreeSurface(s);
        }
    }
    // Stored even when decoding failed, so a bad file is not decoded anew each frame. Map entries
    // do not move, so the returned pointer survives later insertions.
    auto& slot = images_[key];
    slot = e;
    return used(&slot);
}

TextureCache::ImageKey TextureCache::sizedKey(const Image& img, int w, int h) {
    // A copy of 64 by 32 gets "64x32" as its third part, while the full picture has an empty one,
    // so both can live in images_.
    return std::make_tuple(static_cast<int>(img.folder), img.path, std::to_string(w) + "x" + std::to_string(h));
}

const TextureCache::Texture* TextureCache::sizedCopy(const Image& img, int w, int h) {
    auto it = images_.find(sizedKey(img, w, h));
    return it == images_.end() ? nullptr : used(&it->second);
}

const TextureCache::Texture* TextureCache::makeSizedCopy(const Image& img, double scale, int w, int h) {
    PictureFile f = pictureVariant(media_.resolver(), img.folder, img.path, scale);
    Entry e;
    if (SDL_Surface* s = f.path.empty() ? nullptr : IMG_Load(f.path.c_str())) {
        // The linear stretch needs source and target in one 32-bit format, hence the conversion
        // first.
        SDL_Surface* src = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        SDL_Surface* dst = src ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
        if (dst && SDL_SoftStretchLinear(src, nullptr, dst, nullptr) == 0) e.texture = fromSurface(dst);
        if (dst) SDL_FreeSurface(dst);
        if (src) SDL_FreeSurface(src);
    }
    // Unlike in picture(), a failure leaves no entry, so a later call tries again.
    if (!e.texture.tex) return nullptr;
    auto& slot = images_[sizedKey(img, w, h)];
    slot = e;
    return used(&slot);
}

const TextureCache::Texture* TextureCache::text(const Text& t, double pixelsPerUnit) {
    int px = std::max(1, static_cast<int>(std::lround(t.style().size * pixelsPerUnit)));
    // The wrapping width is keyed in hundredths of a unit: 120.25 becomes 12025.
    TextKey key{t.text(), t.style().font, px, static_cast<int>(t.style().width * 100), t.style().align};
    if (auto it = texts_.find(key); it != texts_.end()) return used(&it->second);
    // Never a picture larger than the target: a text bigger than the screen (a long line, a tall
    // page) is drawn at a lower resolution instead, and stretched to its box.
    int tw = 0, th = 0;
    SDL_GetRendererOutputSize(renderer_, &tw, &th);
    tw = std::max(tw, 1);
    th = std::max(th, 1);
    double wantW = t.width() * pixelsPerUnit, wantH = t.height() * pixelsPerUnit;
    // A text wanting 2000 by 300 pixels on an 800 by 600 target gets the smallest of 1, 0.4 and 2,
    // so it is drawn at 0.4 of the resolution, 800 by 120.
    double fit = std::min({1.0, wantW > 0 ? tw / wantW : 1.0, wantH > 0 ? th / wantH : 1.0});
    Entry e;
    if (SDL_Surface* s = media_.text().render(t.text(), t.style(), pixelsPerUnit * fit, tw, th)) {
        e.texture = fromSurface(s);
        SDL_FreeSurface(s);
    }
    // Old texts go in trim(), after the frame is compared.
    auto& slot = texts_[key];
    slot = e;
    return used(&slot);
}

void TextureCache::trim() {
    // What this frame uses stays; of the rest, the least recently used go first.
    std::size_t inFrame = 0;
    std::size_t textsInFrame = 0;
    for (auto& [k, e] : images_)
        if (e.usedInFrame == frame_) inFrame += bytesOf(e.texture.w, e.texture.h);
    for (auto& [k, e] : texts_) {
        if (e.usedInFrame != frame_) continue;
        inFrame += bytesOf(e.texture.w, e.texture.h);
        ++textsInFrame;
    }
    std::size_t spareTexts = texts_.size() - textsInFrame;
    if (bytes_ <= inFrame + kSpareBytes && texts_.size() <= kMaxTextTextures) return;
    struct Old {
        std::uint64_t frame;
        bool text;
        const void* key;
    };
    // Holds pointers to the map keys rather than copies. They stay valid while other entries are
    // erased, and the text flag tells which key type to cast back to.
    std::vector<Old> old;
    for (auto& [k, e] : images_)
        if (e.usedInFrame != frame_) old.push_back({e.usedInFrame, false, &k});
    for (auto& [k, e] : texts_)
        if (e.usedInFrame != frame_) old.push_back({e.usedInFrame, true, &k});
    std::sort(old.begin(), old.end(), [](const Old& a, const Old& b) { return a.frame < b.frame; });
    // Both limits are checked again before each drop, so no more goes than needed: with 410 texts,
    // 30 of them in the frame and bytes within bounds, the 10 oldest idle texts go.
    for (const Old& o : old) {
        bool overBytes = bytes_ > inFrame + kSpareBytes;
        bool overTexts = texts_.size() > kMaxTextTextures && spareTexts > 0;
        if (!overBytes && !overTexts) break;
        if (o.text) {
            auto it = texts_.find(*static_cast<const TextKey*>(o.key));
            release(it->second);
            texts_.erase(it);
            --spareTexts;
        } else {
            // Dropping a picture does not help when only the number of texts is over, so it is
            // passed by and the search goes on to the next idle text.
            if (!overBytes) continue;
            auto it = images_.find(*static_cast<const ImageKey*>(o.key));
            release(it->second);
            images_.erase(it);
        }
    }
}

}  // namespace pebble
