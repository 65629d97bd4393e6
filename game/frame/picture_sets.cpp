/*
 * Turns small numbers and known names into picture paths, reads a count back out of such a path,
 * and builds backgrounds and numbered boxes. The path builders check their argument first and
 * return an empty string for one they don't accept; newNumberBox uses that to choose its label.
 * pictureCount parses the folders and digit patterns that groupPicture and handPicture write, so a
 * change to one side has to be made on the other.
 */
#include "game/frame/picture_sets.h"

#include <array>

#include "runtime/runtime.h"

namespace pebble {

std::string groupPicture(int d, int r) {
    // groupPicture(3, 2) gives "game/1-5/33.png": the digit is the count, the number of repeats
    // the drawing.
    if (d < 1 || d > 5 || r < 1 || r > 5) return {};
    return "game/1-5/" + std::string(static_cast<std::size_t>(r), static_cast<char>('0' + d)) + ".png";
}

std::string handPicture(int d, bool secondDrawing) {
    if (d < 1 || d > 5) return {};
    // Five fingers have one drawing only.
    if (secondDrawing && d < 5) return "game/1-4/hand" + std::to_string(d) + std::to_string(d) + ".png";
    return "game/1-4/hand" + std::to_string(d) + ".png";
}

std::string countDigit(int n) {
    if (n < 1 || n > 5) return {};
    return "game/4-2/" + std::to_string(n) + ".png";
}

std::string pictureFrame(char which) {
    if (which != 'a' && which != 'b') return {};
    return std::string("game/2-4/") + which + ".png";
}

std::string objectPicture(const std::string& name) {
    static const std::array<const char*, 12> names = {"item1",  "item11", "item111", "item2", "item22", "item222",
                                                      "item3",  "item33", "item4",   "item44", "item5", "item55"};
    for (const char* n : names)
        if (name == n) return "game/1-3/" + name + ".png";
    return {};
}

std::string levelBackground(const std::string& file) {
    for (const char* f : {"a4.jpg", "a3.jpg", "game1.jpg", "a2.jpg"})
        if (file == f) return "background/" + file;
    return {};
}

int pictureCount(const std::string& path) {
    auto stem = [&](const std::string& folder) -> std::string {
        // Room for the folder and four more characters is checked first, so the subtractions below
        // can't wrap around. "game/1-4/hand33.png" leaves "33".
        if (path.rfind(folder, 0) != 0 || path.size() < folder.size() + 4) return {};
        if (path.compare(path.size() - 4, 4, ".png") != 0) return {};
        return path.substr(folder.size(), path.size() - folder.size() - 4);
    };
    // A group: one digit 1 to 5, repeated 1 to 5 times; the digit alone is the count.
    std::string g = stem("game/1-5/");
    // "33" counts as 3, while "34" is refused because find_first_not_of stops at the 4.
    if (!g.empty() && g.size() <= 5 && g[0] >= '1' && g[0] <= '5' && g.find_first_not_of(g[0]) == std::string::npos)
        return g[0] - '0';
    std::string h = stem("game/1-4/hand");
    if (h.size() == 1 && h[0] >= '1' && h[0] <= '5') return h[0] - '0';
    // A doubled digit is the second drawing of the same count; 5 is left out because handPicture
    // never doubles it.
    if (h.size() == 2 && h[0] == h[1] && h[0] >= '1' && h[0] <= '4') return h[0] - '0';
    return 0;
}

void applyScale(DisplayObject& obj, double kindScale, double extraFactor) {
    double s = extraFactor * kindScale;
    // The scale is set, not multiplied, so a repeated call changes nothing more. The sign of
    // xScale survives: a mirrored object at -1 with factors 0.5 and 1.2 ends at -0.6 across and
    // 0.6 down.
    obj.xScale = obj.xScale < 0 ? -s : s;
    obj.yScale = s;
}

std::shared_ptr<Image> newLevelBackground(const Services& services, Group* parent, const std::string& path) {
    auto bg = newImage(services.media(), parent, path);
    double w = services.contentWidth(), h = services.contentHeight();
    bg->x = w / 2;
    bg->y = h / 2;
    // Width and height each by their own factor: the picture covers the area on every screen shape.
    if (bg->width() > 0) bg->xScale = w / bg->width();
    // A picture that reports no size keeps its scale, which avoids a division by zero.
    if (bg->height() > 0) bg->yScale = h / bg->height();
    return bg;
}

NumberBox newNumberBox(Media& media, Group* parent, int number, double x, double y, double boxScale, const Color& restingTint,
                       BoxLabel form, double digitScale, const std::string& numberField) {
    NumberBox b;
    b.box = newImage(media, parent, numberBoxPicture);
    b.box->x = x;
    b.box->y = y;
    b.box->xScale = b.box->yScale = boxScale;
    b.box->fill = restingTint;
    b.box->setField(numberField, number);
    // An empty path means either that text was asked for or that countDigit has no picture, so one
    // test below covers both.
    std::string digit = form == BoxLabel::Digit ? countDigit(number) : std::string();
    if (!digit.empty()) {
        auto d = newImage(media, parent, digit);
        d->x = x;
        d->y = y;
        d->xScale = d->yScale = digitScale;
        b.label = d;
    } else {
        // Made after the box in the same parent, like the digit picture above, so that the label
        // lies over the box.
        b.label = newText(media, parent, std::to_string(number), x, y, boxLabelFont, boxLabelSize);
    }
    return b;
}

}  // namespace pebble
