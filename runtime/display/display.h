#pragma once
// The display tree: groups paint their children in order; every object has its anchor point at
// (x, y) in its parent, a scale (negative mirrors), a rotation in degrees clockwise and an alpha.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/core/tween.h"
#include "runtime/display/geometry.h"
#include "runtime/display/media.h"

namespace pebble {

using Json = nlohmann::json;

class DisplayObject;
class Group;
using ObjectPtr = std::shared_ptr<DisplayObject>;
using GroupPtr = std::shared_ptr<Group>;

enum class ObjectKind { Group, Image, Text, Rect, RoundedRect, Emitter };
const char* kindName(ObjectKind k);

enum class TouchPhase { Began, Moved, Ended, Cancelled };
const char* phaseName(TouchPhase p);

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    double x = 0, y = 0;            // content units
    double xStart = 0, yStart = 0;  // where this touch began
    int id = 0;                     // one finger, one id
    DisplayObject* target = nullptr;
};

struct TapEvent {
    double x = 0, y = 0;
    DisplayObject* target = nullptr;
};

class DisplayObject : public TweenTarget, public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(ObjectKind kind);
    ~DisplayObject() override;

    ObjectKind kind() const { return kind_; }
    std::uint64_t id() const { return id_; }

    double x = 0, y = 0;
    double xScale = 1, yScale = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;
    double anchorX = 0.5, anchorY = 0.5;
    bool visible = true;
    bool hitTestable = false;  // takes touches also when fully transparent
    Color fill;                // multiplies the picture's colours; a shape's colour; a text's colour
    std::optional<Color> stroke;
    double strokeWidth = 0;
    Json fields = Json::object();  // the game's own fixed fields: name, type, num, ...
    // The fields that follow the game's typed state (a status, a number, a colour): whoever holds
    // that state hands a function that writes them, run each time the fields are read, so the
    // state is held once and the object never keeps a copy of it.
    std::function<void(Json& fields)> liveFields;

    std::function<bool(const TouchEvent&)> onTouch;
    std::function<bool(const TapEvent&)> onTap;
    bool listens() const { return static_cast<bool>(onTouch) || static_cast<bool>(onTap); }

    // Size before scaling, in content units. Groups have none of their own.
    virtual double width() const { return 0; }
    virtual double height() const { return 0; }

    Group* parent() const { return parent_; }
    void removeSelf();
    void toFront();
    void toBack();

    Affine localTransform() const;
    Affine worldTransform() const;
    double effectiveAlpha() const;
    bool effectiveVisible() const;
    // Axis-aligned box of the turned shape in content units (of all children for a group).
    virtual std::optional<Bounds> contentBounds() const;
    // The same box by the object's own place, scale and turn alone, in its parent's units: where it
    // stands in a group that is not yet placed, or before it is put in one.
    Bounds boundsInParent() const;
    // Whether the point (content units) lies on this object's own shape.
    virtual bool hits(double cx, double cy) const;

    void setFillColor(double r, double g, double b) { fill = {r, g, b}; }
    void setStrokeColor(double r, double g, double b) { stroke = Color{r, g, b}; }
    void setField(const std::string& k, Json v) { fields[k] = std::move(v); }
    // What the object shows: its fixed fields with the live ones written over them.
    Json shownFields() const;
    Json field(const std::string& k) const;

    double prop(Prop p) const override;
    void setProp(Prop p, double v) override;

protected:
    // The local rectangle of the shape around its anchor.
    Bounds localRect() const;

private:
    friend class Group;
    void moveWithinParent(bool toFront);
    ObjectKind kind_;
    std::uint64_t id_;
    Group* parent_ = nullptr;
};

class Group : public DisplayObject {
public:
    Group() : DisplayObject(ObjectKind::Group) {}
    ~Group() override;
    void insert(const ObjectPtr& child);
    void insertAt(std::size_t index, const ObjectPtr& child);
    void remove(DisplayObject* child);
    void clear();
    std::size_t numChildren() const { return children_.size(); }
    const std::vector<ObjectPtr>& children() const { return children_; }
    std::optional<Bounds> contentBounds() const override;
    bool hits(double, double) const override { return false; }

private:
    friend class DisplayObject;
    std::vector<ObjectPtr> children_;
};

class Image : public DisplayObject {
public:
    Image(std::string path, Folder folder, double w, double h, bool missing)
        : DisplayObject(ObjectKind::Image), path(std::move(path)), folder(folder), w(w), h(h), missing(missing) {}
    std::string path;
    Folder folder;
    double w, h;
    bool missing;  // the file was not found: draws nothing, still takes its place
    double width() const override { return w; }
    double height() const override { return h; }
};

class Text : public DisplayObject {
public:
    // The media measures the text now and whenever it changes.
    Text(Media& media, std::string text, TextStyle style);
    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    // What measures it.
    Media& media() const { return *media_; }
    void setText(const std::string& text);
    bool embossed = false;
    double width() const override { return w_; }
    double height() const override { return h_; }

private:
    Media* media_;
    std::string text_;
    TextStyle style_;
    double w_ = 0, h_ = 0;
};

class Rect : public DisplayObject {
public:
    Rect(double w, double h, double radius = 0)
        : DisplayObject(radius > 0 ? ObjectKind::RoundedRect : ObjectKind::Rect), w(w), h(h), radius(radius) {}
    double w, h, radius;
    double width() const override { return w; }
    double height() const override { return h; }
};

// A particle system drawn as many small copies of one picture; the simulation lives elsewhere.
class Emitter : public DisplayObject {
public:
    struct Particle {
        double x = 0, y = 0;  // local to the emitter
        double scale = 1, rotation = 0, alpha = 1;
        Color color;
    };
    Emitter() : DisplayObject(ObjectKind::Emitter) {}
    std::string texture;  // resource path
    double textureW = 0, textureH = 0;
    std::vector<Particle> particles;
};

// Makers, in the manner of the game: the object is put into `parent` when one is given. A
// picture or a text is measured by the media handed in.
std::shared_ptr<Group> newGroup(Group* parent = nullptr);
std::shared_ptr<Image> newImage(Media& media, Group* parent, const std::string& path, Folder folder = Folder::Resource);
// A picture shown at the given size in content units, whatever its pixels.
std::shared_ptr<Image> newImageRect(Media& media, Group* parent, const std::string& path, double w, double h,
                                    Folder folder = Folder::Resource);
std::shared_ptr<Text> newText(Media& media, Group* parent, const std::string& text, double x, double y,
                              const std::string& font, double size);
std::shared_ptr<Text> newText(Media& media, Group* parent, const std::string& text, double x, double y,
                              const TextStyle& style);
std::shared_ptr<Text> newEmbossedText(Media& media, Group* parent, const std::string& text, double x, double y,
                                      const std::string& font, double size);
std::shared_ptr<Rect> newRect(Group* parent, double x, double y, double w, double h);
std::shared_ptr<Rect> newRoundedRect(Group* parent, double x, double y, double w, double h, double radius);

std::size_t liveDisplayObjects();

}  // namespace pebble
