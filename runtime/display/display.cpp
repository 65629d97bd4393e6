/*
 * Keeps the display tree linked both ways and answers where its objects stand, how opaque they are
 * and what they show. A group owns its children through shared pointers, while a child points back
 * with a plain parent pointer, so the code that adds or drops a child must change both sides.
 * Place, alpha and visibility are worked out by walking up those parent pointers at each call;
 * nothing is cached, so direct writes to the public fields take effect at once. The makers at the
 * end build an object, set it up and insert it last.
 */
#include "runtime/display/display.h"

#include <algorithm>

namespace pebble {
namespace {
// Both counters are plain globals without locking, so objects must be made and destroyed on one
// thread.
std::uint64_t nextObjectId = 1;
std::size_t liveObjects = 0;
}  // namespace

const char* kindName(ObjectKind k) {
    switch (k) {
        case ObjectKind::Group: return "group";
        case ObjectKind::Image: return "image";
        case ObjectKind::Text: return "text";
        case ObjectKind::Rect: return "rect";
        case ObjectKind::RoundedRect: return "roundedRect";
        case ObjectKind::Emitter: return "emitter";
    }
    return "image";
}

const char* phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    return "began";
}

DisplayObject::DisplayObject(ObjectKind kind) : kind_(kind), id_(nextObjectId++) { ++liveObjects; }
DisplayObject::~DisplayObject() { --liveObjects; }
std::size_t liveDisplayObjects() { return liveObjects; }

void DisplayObject::removeSelf() {
    // The parent may hold the last reference, so this object can be gone when the call returns;
    // nothing may touch it afterwards.
    if (parent_) parent_->remove(this);
}

void DisplayObject::moveWithinParent(bool toFront) {
    Group* p = parent_;
    if (!p) return;
    auto& ch = p->children_;
    auto it = std::find_if(ch.begin(), ch.end(), [this](const ObjectPtr& o) { return o.get() == this; });
    if (it == ch.end()) return;
    // Erasing drops the parent's reference, so this copy keeps the object alive until it is put
    // back. The parent pointer stays set throughout, as the object only changes its place in the
    // list.
    ObjectPtr keep = *it;
    ch.erase(it);
    ch.insert(toFront ? ch.end() : ch.begin(), std::move(keep));
}

void DisplayObject::toFront() { moveWithinParent(true); }
void DisplayObject::toBack() { moveWithinParent(false); }

Affine DisplayObject::localTransform() const { return Affine::trs(x, y, rotation, xScale, yScale); }

Affine DisplayObject::worldTransform() const {
    Affine m = localTransform();
    // Each ancestor is multiplied on the left, so a point passes through the innermost transform
    // first. A child at x = 10 in an unturned group at x = 100 with xScale 2 lands at 100 + 2 * 10
    // = 120.
    for (const Group* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
    return m;
}

double DisplayObject::effectiveAlpha() const {
    double a = alpha;
    for (const Group* p = parent_; p; p = p->parent_) a *= p->alpha;
    // Only the final product is clamped, since alpha is a public field that can be written outside
    // 0 to 1. An object at 0.5 in a group at 0.5 gives 0.25.
    return std::clamp(a, 0.0, 1.0);
}

bool DisplayObject::effectiveVisible() const {
    if (!visible) return false;
    for (const Group* p = parent_; p; p = p->parent_)
        if (!p->visible) return false;
    return true;
}

Json DisplayObject::shownFields() const {
    // Works on a copy, so what liveFields writes never ends up in the fixed fields. Anything but
    // an object is replaced by an empty one, which gives liveFields an object to write into.
    Json f = fields.is_object() ? fields : Json::object();
    if (liveFields) liveFields(f);
    return f;
}

Json DisplayObject::field(const std::string& k) const {
    // Even one key costs a copy of the fixed fields and a run of liveFields. A missing key gives
    // null, the same as a key that holds null.
    Json f = shownFields();
    return f.contains(k) ? f[k] : Json();
}

Bounds DisplayObject::localRect() const {
    double w = width(), h = height();
    // The anchor is the local origin: with a width of 100, anchorX 0.5 spans -50 to 50 and anchorX
    // 0 spans 0 to 100.
    return {-anchorX * w, -anchorY * h, (1 - anchorX) * w, (1 - anchorY) * h};
}

namespace {
Bounds boxUnder(const Affine& m, const Bounds& r) {
    // All four corners are needed, because a turn or a negative scale can make any of them the
    // extreme one. A 10 by 10 square turned by 45 degrees gets a box about 14.14 wide.
    Vec2 pts[4] = {m.apply({r.xMin, r.yMin}), m.apply({r.xMax, r.yMin}), m.apply({r.xMax, r.yMax}),
                   m.apply({r.xMin, r.yMax})};
    Bounds b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (auto& p : pts) {
        b.xMin = std::min(b.xMin, p.x);
        b.yMin = std::min(b.yMin, p.y);
        b.xMax = std::max(b.xMax, p.x);
        b.yMax = std::max(b.yMax, p.y);
    }
    return b;
}
}  // namespace

std::optional<Bounds> DisplayObject::contentBounds() const { return boxUnder(worldTransform(), localRect()); }

Bounds DisplayObject::boundsInParent() const { return boxUnder(localTransform(), localRect()); }

bool DisplayObject::hits(double cx, double cy) const {
    Affine inv;
    // The point is taken back into local units and tested against the unturned rectangle, so the
    // empty corners of a turned object's bounding box do not count. A transform without an
    // inverse, such as a scale of 0, has no area to hit.
    if (!worldTransform().invert(inv)) return false;
    Vec2 p = inv.apply({cx, cy});
    return localRect().contains(p.x, p.y);
}

double DisplayObject::prop(Prop p) const {
    switch (p) {
        case Prop::X: return x;
        case Prop::Y: return y;
        case Prop::XScale: return xScale;
        case Prop::YScale: return yScale;
        case Prop::Rotation: return rotation;
        case Prop::Alpha: return alpha;
    }
    return 0;
}

void DisplayObject::setProp(Prop p, double v) {
    switch (p) {
        case Prop::X: x = v; break;
        case Prop::Y: y = v; break;
        case Prop::XScale: xScale = v; break;
        case Prop::YScale: yScale = v; break;
        case Prop::Rotation: rotation = v; break;
        case Prop::Alpha: alpha = std::clamp(v, 0.0, 1.0); break;
    }
}

Group::~Group() {
    // Children held elsewhere outlive the group, and without this their parent pointers would
    // dangle.
    for (auto& c : children_) c->parent_ = nullptr;
}

void Group::insert(const ObjectPtr& child) { insertAt(children_.size(), child); }

void Group::insertAt(std::size_t index, const ObjectPtr& child) {
    if (!child || child.get() == this) return;
    ObjectPtr keep = child;  // the old parent may hold the only reference
    if (child->parent_) child->parent_->remove(child.get());
    child->parent_ = this;
    // Clamped after the removal above, which may have shortened this very list. With A, B, C,
    // inserting A again asks for index 3, the list is by then B, C, and A goes in at 2, the end.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
}

void Group::remove(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](const ObjectPtr& o) { return o.get() == child; });
    if (it == children_.end()) return;
    ObjectPtr keep = *it;  // keep it alive until it is detached
    keep->parent_ = nullptr;
    children_.erase(it);
}

void Group::clear() {
    // The list is moved out first, so the group is already empty when the references in it are
    // released at the end of the call.
    auto old = std::move(children_);
    children_.clear();
    for (auto& c : old) c->parent_ = nullptr;
}

std::optional<Bounds> Group::contentBounds() const {
    std::optional<Bounds> out;
    for (auto& c : children_) {
        // A child answers in content units already, through its whole parent chain, so the boxes
        // merge without a further transform. Empty groups answer with nothing and are skipped;
        // hidden children still count.
        auto b = c->contentBounds();
        if (!b) continue;
        if (!out) {
            out = b;
        } else {
            out->xMin = std::min(out->xMin, b->xMin);
            out->yMin = std::min(out->yMin, b->yMin);
            out->xMax = std::max(out->xMax, b->xMax);
            out->yMax = std::max(out->yMax, b->yMax);
        }
    }
    return out;
}

Text::Text(Media& media, std::string text, TextStyle style)
    : DisplayObject(ObjectKind::Text), media_(&media), style_(std::move(style)) {
    setText(text);
}

void Text::setText(const std::string& text) {
    text_ = text;
    // The size is kept until the next call, so width and height do not measure again.
    auto [w, h] = media_->textSize(text_, style_);
    w_ = w;
    h_ = h;
}

std::shared_ptr<Group> newGroup(Group* parent) {
    auto g = std::make_shared<Group>();
    if (parent) parent->insert(g);
    return g;
}

std::shared_ptr<Image> newImage(Media& media, Group* parent, const std::string& path, Folder folder) {
    std::optional<std::pair<double, double>> size = media.imageSize(path, folder);
    // Without a size the image is marked missing and is 0 by 0, yet it is still made and inserted,
    // so callers get an object either way.
    auto img = std::make_shared<Image>(path, folder, size ? size->first : 0, size ? size->second : 0, !size);
    if (parent) parent->insert(img);
    return img;
}

std::shared_ptr<Image> newImageRect(Media& media, Group* parent, const std::string& path, double w, double h,
                                    Folder folder) {
    // The picture's own size is looked up only to learn whether it exists; the size asked for
    // stands even when it does not.
    bool missing = !media.imageSize(path, folder);
    auto img = std::make_shared<Image>(path, folder, w, h, missing);
    if (parent) parent->insert(img);
    return img;
}

std::shared_ptr<Text> newText(Media& media, Group* parent, const std::string& text, double x, double y,
                              const TextStyle& style) {
    auto t = std::make_shared<Text>(media, text, style);
    t->x = x;
    t->y = y;
    if (parent) parent->insert(t);
    return t;
}

std::shared_ptr<Text> newText(Media& media, Group* parent, const std::string& text, double x, double y,
                              const std::string& font, double size) {
    TextStyle s;
    s.font = font;
    s.size = size;
    return newText(media, parent, text, x, y, s);
}

std::shared_ptr<Text> newEmbossedText(Media& media, Group* parent, const std::string& text, double x, double y,
                                      const std::string& font, double size) {
    auto t = newText(media, parent, text, x, y, font, size);
    t->embossed = true;
    return t;
}

std::shared_ptr<Rect> newRect(Group* parent, double x, double y, double w, double h) {
    auto r = std::make_shared<Rect>(w, h);
    r->x = x;
    r->y = y;
    if (parent) parent->insert(r);
    return r;
}

std::shared_ptr<Rect> newRoundedRect(Group* parent, double x, double y, double w, double h, double radius) {
    // Rect picks its kind by radius > 0, so a radius of 0 is raised a hair to keep the object a
    // rounded rectangle.
    auto r = std::make_shared<Rect>(w, h, radius > 0 ? radius : 0.0001);
    r->x = x;
    r->y = y;
    if (parent) parent->insert(r);
    return r;
}

}  // namespace pebble
