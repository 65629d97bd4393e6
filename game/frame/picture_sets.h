#pragma once
// The picture sets that many levels share, addressed by path. A name out of a set's range gives
// an empty path, which makes a picture that shows nothing rather than a crash.
#include <memory>
#include <string>

#include "game/shell/services.h"
#include "runtime/display/display.h"

namespace pebble {

// A group of d things (1 to 5) in drawing r (1 to 5): "game/1-5/" + d written r times + ".png".
std::string groupPicture(int d, int r = 1);
// A hand showing d fingers (1 to 5); the second drawing exists for 1 to 4 only.
std::string handPicture(int d, bool secondDrawing = false);
// The digit n (1 to 5) as a picture.
std::string countDigit(int n);
// Frame 'a' or 'b'.
std::string pictureFrame(char which);
// One object by its name in the set ("item1" ... "item55").
std::string objectPicture(const std::string& name);
// "a4.jpg", "a3.jpg", "game1.jpg" or "a2.jpg".
std::string levelBackground(const std::string& file);
inline constexpr const char* numberBoxPicture = "game/1-7/box.png";

// The count a picture of the group or hand set stands for, read from its path; 0 for any other.
int pictureCount(const std::string& path);

// The extra factor of a puzzle entry comes first, the kind's scale on top of it.
void applyScale(DisplayObject& obj, double kindScale, double extraFactor = 1);

// The background centred on the content area and stretched in each direction to cover it.
std::shared_ptr<Image> newLevelBackground(const Services& services, Group* parent, const std::string& path);

// A tappable box that carries a number: the tinted box, and a label over it that takes no taps,
// so a tap on the label reaches the box.
struct NumberBox {
    std::shared_ptr<Image> box;
    ObjectPtr label;
};
enum class BoxLabel { Text, Digit };
inline constexpr const char* boxLabelFont = "BHoma.ttf";
inline constexpr double boxLabelSize = 40;
// The number goes into the box's field `num` (`no` when numberField says so). A digit label for a
// number outside 1 to 5 falls back to text.
NumberBox newNumberBox(Media& media, Group* parent, int number, double x, double y, double boxScale, const Color& restingTint,
                       BoxLabel form = BoxLabel::Text, double digitScale = 0.3,
                       const std::string& numberField = "num");

}  // namespace pebble
