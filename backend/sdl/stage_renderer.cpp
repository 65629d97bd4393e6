/*
 * Turns the display tree into a flat list of paint operations and paints the parts of the target
 * that differ from the previous frame. Each frame, build walks the tree from the root, multiplying
 * transforms and alpha on the way down, and the shape helpers append to ops_ in painting order.
 * update then compares ops_ with last_, paints, and swaps the two lists. Building must come first,
 * since it sets the clip rectangle and scale, and since a replaced texture found on the way clears
 * lastValid_ and forces a whole repaint.
 */
#include "backend/sdl/stage_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace pebble {
namespace {

SDL_Color toColor(const Color& c, double alpha) {
    auto ch = [](double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return SDL_Color{ch(c.r), ch(c.g), ch(c.b), ch(alpha)};
}

// Goes clockwise on screen from the top of the right upper corner. The radius is held to half the
// shorter side, so 30 on a box 100 by 40 becomes 20. Each corner gives 9 points whatever its
// radius, 36 in all, which lets ring pair two outlines point by point.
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

StageRenderer::StageRenderer(SDL_Renderer* renderer, SdlMedia& media) : renderer_(renderer), textures_(renderer, media) {}

StageRenderer::~StageRenderer() = default;

// The kept operations refer to textures that are dropped here, so both lists go with them and the
// next update paints everything.
void StageRenderer::forget() {
    textures_.clear();
    ops_.clear();
    last_.clear();
    lastValid_ = false;
}

void StageRenderer::draw(const Stage& stage, const Letterbox& box) { update(stage, box, true); }

void StageRenderer::build(const Stage& stage, const Letterbox& box) {
    textures_.beginFrame();
    scale_ = box.scale;
    // Last frame's requested sizes move to fitBefore_ before this frame collects its own. The
    // clear is needed because a moved-from set has no promised contents.
    fitBefore_ = std::move(fitNow_);
    fitNow_.clear();
    int tw = 0, th = 0;
    SDL_GetRendererOutputSize(renderer_, &tw, &th);
    // Whole pixels of the content area, never beyond the target.
    int x0 = std::max(0, static_cast<int>(std::lround(box.offsetX)));
    int y0 = std::max(0, static_cast<int>(std::lround(box.offsetY)));
    // The edges are rounded rather than the width: offset 10.4 and width 100.2 give edges 10 and
    // 111, so 101 pixels. An area wholly outside the target ends up with size 0, not a negative
    // one.
    int x1 = std::min(tw, static_cast<int>(std::lround(box.offsetX + stage.contentWidth() * box.scale)));
    int y1 = std::min(th, static_cast<int>(std::lround(box.offsetY + stage.contentHeight() * box.scale)));
    clip_ = SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    ops_.clear();
    // Content units become target pixels here: at scale 2 and offset 10, x = 5 lands on pixel 20.
    // Everything below the root inherits this.
    Affine screen{box.scale, 0, 0, box.scale, box.offsetX, box.offsetY};
    drawObject(*stage.root(), screen, 1.0);
}

std::vector<SDL_Rect> StageRenderer::update(const Stage& stage, const Letterbox& box, bool whole, bool keepsPixels) {
    // Taken before build overwrites clip_, to notice a content area that moved or changed size.
    SDL_Rect oldClip = clip_;
    build(stage, box);
    int tw = 0, th = 0;
    SDL_GetRendererOutputSize(renderer_, &tw, &th);
    bool sameArea = oldClip.x == clip_.x && oldClip.y == clip_.y && oldClip.w == clip_.w && oldClip.h == clip_.h;
    // lastValid_ must be read after build, because fetching pictures during the walk can clear it.
    bool all = whole || !lastValid_ || !sameArea;
    std::vector<SDL_Rect> painted;
    if (!all) {
        painted = changedRegions(last_, ops_, clip_);
        // A target that keeps no pixels between frames is painted whole, but only when something changed.
        if (!painted.empty() && !keepsPixels) all = true;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (all) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        // The clear has already blackened the bars, so an empty content area needs nothing more.
        if (clip_.w > 0 && clip_.h > 0) paintOps(renderer_, ops_, clip_);
        painted = {SDL_Rect{0, 0, tw, th}};
    } else {
        for (const SDL_Rect& r : painted) {
            // What was there is painted anew over black, as on a whole frame.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer_, &r);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            paintOps(renderer_, ops_, r);
        }
    }
    // The list just painted becomes the one to compare with next time; the older one is emptied by
    // the next build. lastValid_ is set again even if a replaced texture cleared it, since last_
    // now describes what is on the target.
    std::swap(last_, ops_);
    lastValid_ = true;
    textures_.trim();
    return painted;
}

// Tests the upright box around the four transformed corners, so a turned object near a corner may
// be kept though none of it shows, but one that shows is not dropped. The one-pixel margin allows
// for rounding: with the area starting at 0, a right edge at -0.5 is kept and one at -1.5 is
// skipped.
bool StageRenderer::offTarget(const Affine& m, const Bounds& r) const {
    Vec2 p[4] = {m.apply({r.xMin, r.yMin}), m.apply({r.xMax, r.yMin}), m.apply({r.xMax, r.yMax}),
                 m.apply({r.xMin, r.yMax})};
    double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return x1 < clip_.x - 1 || y1 < clip_.y - 1 || x0 > clip_.x + clip_.w + 1 || y0 > clip_.y + clip_.h + 1;
}

const StageRenderer::Tex* StageRenderer::image(const Image& img) {
    bool replaced = false;
    const Tex* t = textures_.picture(img, scale_, replaced);
    // The new texture may take the old one's address: the last frame no longer tells changes.
    if (replaced) lastValid_ = false;
    return t;
}

// Null means the caller should stretch the ordinary texture. w and h are for use only with a
// returned copy, which the caller then places on whole pixels.
const StageRenderer::Tex* StageRenderer::fitted(const Image& img, const Tex& t, const Affine& m, const Bounds& r,
                                                int& w, int& h) {
    // Only upright, unmirrored resource pictures whose size on screen differs from their pixels.
    if (!fitPictures_ || img.folder != Folder::Resource || std::fabs(m.b) > 1e-9 || std::fabs(m.c) > 1e-9 ||
        m.a <= 0 || m.d <= 0)
        return nullptr;
    // Sizes in target pixels: a picture 100 units wide under a factor of 1.503 gives 150.3 and
    // asks for a copy 150 wide. If both sides already match the texture, no copy is needed.
    double sw = r.width() * m.a, sh = r.height() * m.d;
    if (std::fabs(sw - t.w) <= 0.01 && std::fabs(sh - t.h) <= 0.01) return nullptr;
    w = static_cast<int>(std::lround(sw));
    h = static_cast<int>(std::lround(sh));
    if (w < 1 || h < 1 || w > 8192 || h > 8192) return nullptr;
    // An existing copy is used at once, without the two-frame wait below.
    if (const Tex* copy = textures_.sizedCopy(img, w, h)) return copy;
    // A size that changes every frame (a picture popping in) is stretched as it goes; one that
    // held since the last frame gets its copy.
    SizedKey key{static_cast<int>(img.folder), img.path, w, h};
    fitNow_.insert(key);
    // A width going 40, 44, 48 finds no match and stays stretched; 50 followed by 50 matches on
    // the second frame, and the copy is made then.
    if (!fitBefore_.count(key)) return nullptr;
    return textures_.makeSizedCopy(img, scale_, w, h);
}

// Works on the operation added last, so it must directly follow the quad call for the same
// texture.
void StageRenderer::oneToOne(const Tex& tex) {
    // A text's picture is made at its box's size, give or take the rounding to whole pixels: put
    // upright on whole pixels it is a plain copy. A stretched copy would be blended through a
    // scratch picture, and every change beside it would repaint all of it (see changedRegions).
    DrawOp& op = ops_.back();
    if (!op.copy || !op.scaled || op.angle != 0 || op.flip != SDL_FLIP_NONE) return;
    // A box 100.4 wide with a texture of 101 snaps to 101; one 103 wide differs by more than the
    // rounding and stays a stretch.
    if (std::fabs(op.dst.w - static_cast<float>(tex.w)) > 1.01f || std::fabs(op.dst.h - static_cast<float>(tex.h)) > 1.01f)
        return;
    op.dst = SDL_FRect{std::round(op.dst.x), std::round(op.dst.y), static_cast<float>(tex.w), static_cast<float>(tex.h)};
    op.scaled = false;
    // The box was computed from the unrounded rectangle, so it has to be taken again after dst
    // changes.
    op.box = boxOfCopy(op.dst, 0);
}

// Adds exactly one operation on either path, which is why callers may adjust ops_.back()
// afterwards.
void StageRenderer::quad(const Tex& tex, const Affine& m, const Bounds& r, const Color& c, double alpha) {
    DrawOp op;
    op.tex = tex.tex;
    op.color = toColor(c, alpha);
    // Turned and scaled but not skewed (the usual case): a plain copy is much cheaper than triangles.
    double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    // The dot product of the two transformed axes is zero when they are still at right angles; it
    // is compared relative to their lengths so that scale does not matter. A turned object inside
    // an unevenly scaled group fails this and goes to the triangles, as does one squashed to
    // nothing.
    if (sx > 1e-9 && sy > 1e-9 && std::fabs(m.a * m.c + m.b * m.d) < 1e-6 * sx * sy) {
        double det = m.a * m.d - m.b * m.c;
        double angle = std::atan2(m.b, m.a) * 180 / M_PI;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        // For a left-right mirror a is -1 and d is 1: the determinant is negative and the angle
        // 180, and an upside-down flip turned by 180 degrees is that mirror.
        if (det < 0) flip = SDL_FLIP_VERTICAL;  // a mirror is a vertical flip turned by the angle
        // A turn about the middle leaves the middle in place, so the unturned rectangle is laid
        // around the transformed centre instead of a corner.
        Vec2 centre = m.apply({(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2});
        double w = r.width() * sx, h = r.height() * sy;
        op.copy = true;
        op.dst = SDL_FRect{static_cast<float>(centre.x - w / 2), static_cast<float>(centre.y - h / 2),
                           static_cast<float>(w), static_cast<float>(h)};
        op.angle = std::fabs(angle) < 1e-9 ? 0.0 : angle;
        op.flip = flip;
        // Only an upright, unmirrored copy counts as scaled, and a difference up to 0.01 pixel is
        // taken as equal.
        op.scaled = op.angle == 0 && flip == SDL_FLIP_NONE &&
                    (std::fabs(w - tex.w) > 0.01 || std::fabs(h - tex.h) > 0.01);
        op.box = boxOfCopy(op.dst, op.angle);
        ops_.push_back(std::move(op));
        return;
    }
    Vec2 p[4] = {m.apply({r.xMin, r.yMin}), m.apply({r.xMax, r.yMin}), m.apply({r.xMax, r.yMax}),
                 m.apply({r.xMin, r.yMax})};
    float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        op.verts.push_back(SDL_Vertex{SDL_FPoint{static_cast<float>(p[i].x), static_cast<float>(p[i].y)}, op.color,
                                      SDL_FPoint{uv[i][0], uv[i][1]}});
    }
    // Two triangles share the diagonal from the first corner to the third.
    op.indices = {0, 1, 2, 0, 2, 3};
    op.box = boxOfPoints(op.verts);
    ops_.push_back(std::move(op));
}

// Fills a fan of triangles around the average of the points. This suits outlines whose whole edge
// is visible from that centre, as with the rectangles and rounded rectangles here.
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
        // Vertex 0 is the centre, so outline points start at 1, and the modulo closes the fan:
        // with 4 points the last triangle is 0, 4, 1.
        idx.push_back(1 + (i + 1) % n);
    }
    shape(col, std::move(v), std::move(idx));
}

void StageRenderer::shape(const SDL_Color& col, std::vector<SDL_Vertex> verts, std::vector<int> indices) {
    DrawOp op;
    op.color = col;
    // Measured before the vertices are moved out, when verts still holds them.
    op.box = boxOfPoints(verts);
    op.verts = std::move(verts);
    op.indices = std::move(indices);
    ops_.push_back(std::move(op));
}

// Joins two outlines point by point, so both need the same number of points in the same order.
// Outer points get even indices and inner ones odd.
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
        // Each step fills the strip between one pair of points and the next with two triangles.
        // With 4 pairs, the last step uses 6, 7, 0 and 7, 1, 0, which closes the ring.
        int a = 2 * i, b = 2 * i + 1, c2 = 2 * ((i + 1) % n), d = 2 * ((i + 1) % n) + 1;
        idx.insert(idx.end(), {a, b, c2, b, d, c2});
    }
    shape(col, std::move(v), std::move(idx));
}

// Children are visited in order, so later ones are painted over earlier ones. Alpha multiplies
// down the tree, 0.5 inside 0.5 giving 0.25, and a hidden or fully transparent group ends the walk
// for everything in it.
void StageRenderer::drawObject(const DisplayObject& o, const Affine& parent, double parentAlpha) {
    if (!o.visible) return;
    double alpha = parentAlpha * std::clamp(o.alpha, 0.0, 1.0);
    if (alpha <= 0) return;
    Affine m = parent * o.localTransform();
    double w = o.width(), h = o.height();
    // The object's own origin is its anchor: a width of 100 spans -50 to 50 with anchorX 0.5, and
    // 0 to 100 with 0.
    Bounds r{-o.anchorX * w, -o.anchorY * h, (1 - o.anchorX) * w, (1 - o.anchorY) * h};
    switch (o.kind()) {
        case ObjectKind::Group:
            for (auto& c : static_cast<const Group&>(o).children()) drawObject(*c, m, alpha);
            break;
        case ObjectKind::Image: {
            const auto& img = static_cast<const Image&>(o);
            // A picture outside the content area is not even decoded.
            if (img.missing || offTarget(m, r)) break;
            const Tex* t = image(img);
            if (!t) break;
            int fw = 0, fh = 0;
            if (const Tex* f = fitted(img, *t, m, r, fw, fh)) {
                quad(*f, m, r, o.fill, alpha);
                // The copy at size goes on whole pixels, one to one.
                DrawOp& op = ops_.back();
                op.dst = SDL_FRect{std::round(op.dst.x), std::round(op.dst.y), static_cast<float>(fw),
                                   static_cast<float>(fh)};
                op.scaled = false;
                op.box = boxOfCopy(op.dst, 0);
            } else {
                quad(*t, m, r, o.fill, alpha);
            }
            break;
        }
        case ObjectKind::Text: {
            const auto& t = static_cast<const Text&>(o);
            if (offTarget(m, r)) break;
            // Pixels per text unit, so that the text is drawn at about the size it is shown. The
            // larger axis scale counts at each level up to the root: content scale 2, text 1.5 and
            // parent 0.5 give 1.5. The clamp keeps extreme scales from asking for huge or
            // vanishing textures.
            double ppu = scale_ * std::max(std::fabs(o.xScale), std::fabs(o.yScale));
            for (const Group* p = o.parent(); p; p = p->parent()) ppu *= std::max(std::fabs(p->xScale), std::fabs(p->yScale));
            if (const Tex* tex = textures_.text(t, std::clamp(ppu, 0.25, 16.0))) {
                if (t.embossed) {
                    // A light edge below-right and a dark one above-left, as if pressed into the sign.
                    Affine down = m * Affine{1, 0, 0, 1, 1, 1};
                    Affine up = m * Affine{1, 0, 0, 1, -1, -1};
                    // Both edges are added before the face, which covers them except for a rim.
                    // Their offset is one unit of the text's own space, so it grows and turns with
                    // the text.
                    quad(*tex, down, r, Color{1, 1, 1}, alpha * 0.6);
                    oneToOne(*tex);
                    quad(*tex, up, r, Color{0, 0, 0}, alpha * 0.35);
                    oneToOne(*tex);
                }
                quad(*tex, m, r, o.fill, alpha);
                oneToOne(*tex);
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
                // The stroke lies half outside and half inside the edge: width 4 on a box 100 wide
                // runs from 104 down to 96. It is added after the fill and so covers the fill's
                // border.
                double s = o.strokeWidth / 2;
                Bounds outer{r.xMin - s, r.yMin - s, r.xMax + s, r.yMax + s};
                Bounds inner{r.xMin + s, r.yMin + s, r.xMax - s, r.yMax - s};
                // Square corners also use roundedOutline, with a tiny radius. Rounded ones stay
                // evenly thick by shifting the radius with the edge: radius 10 and width 4 give 12
                // outside and 8 inside.
                auto oo = rounded ? roundedOutline(outer, rc.radius + s) : roundedOutline(outer, 0.0001);
                auto ii = rounded ? roundedOutline(inner, std::max(0.0001, rc.radius - s)) : roundedOutline(inner, 0.0001);
                ring(m, oo, ii, *o.stroke, alpha);
            }
            break;
        }
        case ObjectKind::Emitter: {
            const auto& e = static_cast<const Emitter&>(o);
            // A temporary Image lets the particles use the same texture lookup as pictures,
            // including its check for replaced textures. One lookup serves all particles of the
            // emitter.
            Image probe(e.texture, Folder::Resource, e.textureW, e.textureH, false);
            const Tex* t = image(probe);
            if (!t) break;
            Bounds pr{-e.textureW / 2, -e.textureH / 2, e.textureW / 2, e.textureH / 2};
            for (auto& p : e.particles) {
                // Particle positions are relative to the emitter, so moving or turning the emitter
                // carries its living particles along.
                Affine pm = m * Affine::trs(p.x, p.y, p.rotation, p.scale, p.scale);
                // The emitter's fill tints each particle by multiplication: 0.5 and 0.5 give 0.25.
                quad(*t, pm, pr, Color{p.color.r * o.fill.r, p.color.g * o.fill.g, p.color.b * o.fill.b},
                     alpha * p.alpha);
            }
            break;
        }
    }
}

}  // namespace pebble
