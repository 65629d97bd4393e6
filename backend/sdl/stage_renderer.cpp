#include "backend/sdl/stage_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "runtime/core/trace.h"
#include "runtime/display/picture_header.h"

namespace pebble {
namespace {
constexpr std::size_t kMaxTextTextures = 400;

SDL_Color toColor(const Color& c, double alpha) {
    auto ch = [](double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return SDL_Color{ch(c.r), ch(c.g), ch(c.b), ch(alpha)};
}

std::vector<Vec2> roundedOutline(const Bounds& r, double radius) {
    radius = std::min({radius, r.width() / 2, r.height() / 2});
    std::vector<Vec2> pts;
    const int seg = 8;
    struct Corner {
        double cx, cy, a0;
    } corners[4] = {{r.xMax - radius, r.yMin + radius, -90},
                    {r.xMax - radius, r.yMax - radius, 0},
                    {r.xMin + radius, r.yMax - radius, 90},
                    {r.xMin + radius, r.yMin + radius, 180}};
    for (auto& c : corners) {
        for (int i = 0; i <= seg; ++i) {
            double a = (c.a0 + 90.0 * i / seg) * M_PI / 180;
            pts.push_back({c.cx + radius * std::cos(a), c.cy + radius * std::sin(a)});
        }
    }
    return pts;
}

std::vector<Vec2> rectOutline(const Bounds& r) {
    return {{r.xMin, r.yMin}, {r.xMax, r.yMin}, {r.xMax, r.yMax}, {r.xMin, r.yMax}};
}
}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer, SdlMedia& media) : renderer_(renderer), media_(media) {}

StageRenderer::~StageRenderer() { forget(); }

void StageRenderer::forget() {
    for (auto& [k, t] : images_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [k, t] : texts_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    images_.clear();
    texts_.clear();
    textOrder_.clear();
}

void StageRenderer::draw(const Stage& stage, const Letterbox& box) {
    scale_ = box.scale;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Affine screen{box.scale, 0, 0, box.scale, box.offsetX, box.offsetY};
    drawObject(*stage.root(), screen, 1.0);
}

StageRenderer::FileStamp StageRenderer::stampOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return {};
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

StageRenderer::Tex* StageRenderer::image(const Image& img) {
    auto key = std::make_tuple(static_cast<int>(img.folder), img.path, std::string());
    auto it = images_.find(key);
    const bool resource = img.folder == Folder::Resource;
    if (resource && it != images_.end()) return it->second.tex ? &it->second : nullptr;
    PictureFile f = pictureVariant(media_.resolver(), img.folder, img.path, scale_);
    // A picture of another folder (a download) is decoded again only once its file has been
    // replaced: a new download under the same name gets a new inode, size or time.
    FileStamp stamp = resource ? FileStamp{} : stampOf(f.path);
    if (it != images_.end()) {
        if (it->second.stamp == stamp) return it->second.tex ? &it->second : nullptr;
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        images_.erase(it);
    }
    Tex t;
    t.stamp = stamp;
    // A download is measured before it is decoded: a small file may claim a huge size.
    auto size = resource || f.path.empty() ? std::nullopt : readImageHeaderSize(f.path);
    bool allowed = resource || (size && pictureSizeAllowed({size->first, size->second}));
    if (!f.path.empty() && allowed) {
        ++decodes_;
        if (SDL_Surface* s = IMG_Load(f.path.c_str())) {
            t.tex = SDL_CreateTextureFromSurface(renderer_, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
            if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
        }
    }
    auto& slot = images_[key];
    slot = t;
    return slot.tex ? &slot : nullptr;
}

StageRenderer::Tex* StageRenderer::text(const Text& t, double pixelsPerUnit) {
    int px = std::max(1, static_cast<int>(std::lround(t.style().size * pixelsPerUnit)));
    TextKey key{t.text(), t.style().font, px, static_cast<int>(t.style().width * 100), t.style().align};
    if (auto it = texts_.find(key); it != texts_.end()) return it->second.tex ? &it->second : nullptr;
    Tex tex;
    if (SDL_Surface* s = media_.text().render(t.text(), t.style(), pixelsPerUnit)) {
        tex.tex = SDL_CreateTextureFromSurface(renderer_, s);
        tex.w = s->w;
        tex.h = s->h;
        SDL_FreeSurface(s);
        if (tex.tex) SDL_SetTextureBlendMode(tex.tex, SDL_BLENDMODE_BLEND);
    }
    if (texts_.size() >= kMaxTextTextures) {
        auto old = textOrder_.front();
        textOrder_.pop_front();
        if (auto it = texts_.find(old); it != texts_.end()) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            texts_.erase(it);
        }
    }
    textOrder_.push_back(key);
    auto& slot = texts_[key];
    slot = tex;
    return slot.tex ? &slot : nullptr;
}

void StageRenderer::quad(SDL_Texture* tex, const Affine& m, const Bounds& r, const Color& c, double alpha) {
    SDL_Color col = toColor(c, alpha);
    // Turned and scaled but not skewed (the usual case): a plain copy is much cheaper than triangles.
    double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    if (tex && sx > 1e-9 && sy > 1e-9 && std::fabs(m.a * m.c + m.b * m.d) < 1e-6 * sx * sy) {
        double det = m.a * m.d - m.b * m.c;
        double angle = std::atan2(m.b, m.a) * 180 / M_PI;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        if (det < 0) flip = SDL_FLIP_VERTICAL;  // a mirror is a vertical flip turned by the angle
        Vec2 centre = m.apply({(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2});
        double w = r.width() * sx, h = r.height() * sy;
        SDL_FRect dst{static_cast<float>(centre.x - w / 2), static_cast<float>(centre.y - h / 2), static_cast<float>(w),
                      static_cast<float>(h)};
        SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(tex, col.a);
        if (std::fabs(angle) < 1e-9 && flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        } else {
            SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, angle, nullptr, flip);
        }
        return;
    }
    Vec2 p[4] = {m.apply({r.xMin, r.yMin}), m.apply({r.xMax, r.yMin}), m.apply({r.xMax, r.yMax}),
                 m.apply({r.xMin, r.yMax})};
    float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = SDL_FPoint{static_cast<float>(p[i].x), static_cast<float>(p[i].y)};
        v[i].color = col;
        v[i].tex_coord = SDL_FPoint{uv[i][0], uv[i][1]};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

void StageRenderer::polygon(const Affine& m, const std::vector<Vec2>& pts, const Color& c, double alpha) {
    if (pts.size() < 3) return;
    SDL_Color col = toColor(c, alpha);
    Vec2 centre{0, 0};
    for (auto& p : pts) {
        centre.x += p.x / pts.size();
        centre.y += p.y / pts.size();
    }
    std::vector<SDL_Vertex> v;
    v.reserve(pts.size() + 1);
    auto add = [&](Vec2 p) {
        Vec2 q = m.apply(p);
        v.push_back(SDL_Vertex{SDL_FPoint{static_cast<float>(q.x), static_cast<float>(q.y)}, col, SDL_FPoint{0, 0}});
    };
    add(centre);
    for (auto& p : pts) add(p);
    std::vector<int> idx;
    int n = static_cast<int>(pts.size());
    for (int i = 0; i < n; ++i) {
        idx.push_back(0);
        idx.push_back(1 + i);
        idx.push_back(1 + (i + 1) % n);
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void StageRenderer::ring(const Affine& m, const std::vector<Vec2>& outer, const std::vector<Vec2>& inner,
                         const Color& c, double alpha) {
    if (outer.size() != inner.size() || outer.size() < 3) return;
    SDL_Color col = toColor(c, alpha);
    std::vector<SDL_Vertex> v;
    for (size_t i = 0; i < outer.size(); ++i) {
        for (const Vec2& p : {outer[i], inner[i]}) {
            Vec2 q = m.apply(p);
            v.push_back(SDL_Vertex{SDL_FPoint{static_cast<float>(q.x), static_cast<float>(q.y)}, col, SDL_FPoint{0, 0}});
        }
    }
    std::vector<int> idx;
    int n = static_cast<int>(outer.size());
    for (int i = 0; i < n; ++i) {
        int a = 2 * i, b = 2 * i + 1, c2 = 2 * ((i + 1) % n), d = 2 * ((i + 1) % n) + 1;
        idx.insert(idx.end(), {a, b, c2, b, d, c2});
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void StageRenderer::drawObject(const DisplayObject& o, const Affine& parent, double parentAlpha) {
    if (!o.visible) return;
    double alpha = parentAlpha * std::clamp(o.alpha, 0.0, 1.0);
    if (alpha <= 0) return;
    Affine m = parent * o.localTransform();
    double w = o.width(), h = o.height();
    Bounds r{-o.anchorX * w, -o.anchorY * h, (1 - o.anchorX) * w, (1 - o.anchorY) * h};
    switch (o.kind()) {
        case ObjectKind::Group:
            for (auto& c : static_cast<const Group&>(o).children()) drawObject(*c, m, alpha);
            break;
        case ObjectKind::Image: {
            const auto& img = static_cast<const Image&>(o);
            if (img.missing) break;
            if (Tex* t = image(img)) quad(t->tex, m, r, o.fill, alpha);
            break;
        }
        case ObjectKind::Text: {
            const auto& t = static_cast<const Text&>(o);
            double ppu = scale_ * std::max(std::fabs(o.xScale), std::fabs(o.yScale));
            for (const Group* p = o.parent(); p; p = p->parent()) ppu *= std::max(std::fabs(p->xScale), std::fabs(p->yScale));
            if (Tex* tex = text(t, std::clamp(ppu, 0.25, 16.0))) {
                if (t.embossed) {
                    // A light edge below-right and a dark one above-left, as if pressed into the sign.
                    Affine down = m * Affine{1, 0, 0, 1, 1, 1};
                    Affine up = m * Affine{1, 0, 0, 1, -1, -1};
                    quad(tex->tex, down, r, Color{1, 1, 1}, alpha * 0.6);
                    quad(tex->tex, up, r, Color{0, 0, 0}, alpha * 0.35);
                }
                quad(tex->tex, m, r, o.fill, alpha);
            }
            break;
        }
        case ObjectKind::Rect:
        case ObjectKind::RoundedRect: {
            const auto& rc = static_cast<const Rect&>(o);
            bool rounded = o.kind() == ObjectKind::RoundedRect;
            auto outline = rounded ? roundedOutline(r, rc.radius) : rectOutline(r);
            polygon(m, outline, o.fill, alpha);
            if (o.stroke && o.strokeWidth > 0) {
                double s = o.strokeWidth / 2;
                Bounds outer{r.xMin - s, r.yMin - s, r.xMax + s, r.yMax + s};
                Bounds inner{r.xMin + s, r.yMin + s, r.xMax - s, r.yMax - s};
                auto oo = rounded ? roundedOutline(outer, rc.radius + s) : roundedOutline(outer, 0.0001);
                auto ii = rounded ? roundedOutline(inner, std::max(0.0001, rc.radius - s)) : roundedOutline(inner, 0.0001);
                ring(m, oo, ii, *o.stroke, alpha);
            }
            break;
        }
        case ObjectKind::Emitter: {
            const auto& e = static_cast<const Emitter&>(o);
            Image probe(e.texture, Folder::Resource, e.textureW, e.textureH, false);
            Tex* t = image(probe);
            if (!t) break;
            Bounds pr{-e.textureW / 2, -e.textureH / 2, e.textureW / 2, e.textureH / 2};
            for (auto& p : e.particles) {
                Affine pm = m * Affine::trs(p.x, p.y, p.rotation, p.scale, p.scale);
                quad(t->tex, pm, pr, Color{p.color.r * o.fill.r, p.color.g * o.fill.g, p.color.b * o.fill.b},
                     alpha * p.alpha);
            }
            break;
        }
    }
}

}  // namespace pebble
