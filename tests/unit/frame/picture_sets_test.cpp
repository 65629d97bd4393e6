// The shared picture sets by their rules, their counts, scales, the stretched background and the
// number box whose label passes taps to the box.
#include <gtest/gtest.h>

#include "game/frame/picture_sets.h"
#include "game/frame/tints.h"
#include "runtime/runtime.h"

using namespace pebble;

// Pins the picture helpers to literal paths and numbers, from the path builders through
// pictureCount and applyScale to objects placed on a stage. Arguments outside a set give an empty
// path, not a near match. The last test needs a Runtime: it swaps in FixedMedia for the media,
// builds a background and two number boxes on the scene layer, then sends taps through the stage
// to see which box answers.
TEST(PictureSets, PathsByTheirRulesAndNothingOutsideTheSets) {
    EXPECT_EQ(groupPicture(1, 5), "game/1-5/11111.png");
    EXPECT_EQ(groupPicture(5, 1), "game/1-5/5.png");
    EXPECT_EQ(groupPicture(3, 2), "game/1-5/33.png");
    EXPECT_EQ(handPicture(3), "game/1-4/hand3.png");
    EXPECT_EQ(handPicture(4, true), "game/1-4/hand44.png");
    EXPECT_EQ(handPicture(5, true), "game/1-4/hand5.png");  // five fingers have one drawing
    EXPECT_EQ(countDigit(5), "game/4-2/5.png");
    EXPECT_EQ(pictureFrame('b'), "game/2-4/b.png");
    EXPECT_EQ(objectPicture("item222"), "game/1-3/item222.png");
    EXPECT_EQ(levelBackground("game1.jpg"), "background/game1.jpg");
    for (const std::string& bad : {groupPicture(0, 1), groupPicture(6, 1), groupPicture(2, 6), handPicture(0),
                                   handPicture(6), countDigit(6), countDigit(0), pictureFrame('c'),
                                   objectPicture("item6"), objectPicture("../x"), levelBackground("a1.jpg")})
        EXPECT_EQ(bad, "");
}

// The digit is the count however often it is repeated: 444.png gives 4, not 3 or 12. Mixed digits,
// digits above 5 and other names in the same folders give 0, and so does hand55, since five has no
// doubled hand.
TEST(PictureSets, CountsComeFromTheDigitAlone) {
    struct Case {
        std::string path;
        int count;
    } cases[] = {{"game/1-5/11111.png", 1}, {"game/1-5/5.png", 5},     {"game/1-5/444.png", 4},
                 {"game/1-4/hand11.png", 1}, {"game/1-4/hand5.png", 5}, {"game/1-4/hand44.png", 4},
                 {"game/1-5/frame1.png", 0}, {"game/1-4/hand55.png", 0}, {"game/1-4/item1.png", 0},
                 {"game/1-5/12.png", 0},     {"game/1-5/666.png", 0},   {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(pictureCount(c.path), c.count) << c.path;
    for (int d = 1; d <= 5; ++d)
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(pictureCount(groupPicture(d, r)), d);
}

TEST(PictureSets, ExtraFactorComesBeforeTheKindsScale) {
    Rect r(10, 10);
    applyScale(r, 0.55, 0.85);
    // Both axes get the product, 0.85 * 0.55 = 0.4675.
    EXPECT_DOUBLE_EQ(r.xScale, 0.85 * 0.55);
    EXPECT_DOUBLE_EQ(r.yScale, 0.85 * 0.55);
    r.xScale = -1;  // a mirrored picture stays mirrored
    applyScale(r, 0.4);
    EXPECT_DOUBLE_EQ(r.xScale, -0.4);
}

namespace {
// Pictures of a fixed size, so that the stretch can be checked without files.
class FixedMedia : public Media {
public:
    // A 4:3 picture fits only the 480x360 area evenly; on 480x270 it must scale by 1.2 across and
    // 0.9 down to meet the bounds checked below.
    std::optional<std::pair<double, double>> imageSize(const std::string&, Folder) override {
        return std::make_pair(400.0, 300.0);
    }
    std::pair<double, double> textSize(const std::string& t, const TextStyle& s) override {
        return {s.size * 0.5 * static_cast<double>(t.size()), s.size};
    }
};
}  // namespace

TEST(PictureSets, BackgroundCoversEveryContentAreaAndTheBoxLabelTakesNoTaps) {
    FixedMedia fixed;
    for (auto [w, h] : {std::pair{480, 270}, std::pair{480, 360}, std::pair{480, 320}}) {
        Runtime r{Options{}, ContentArea{w, h}};
        // The runtime is given only the address, so fixed is declared outside the loop and
        // outlives each runtime.
        r.media = &fixed;
        auto bg = newLevelBackground(Services(r), r.stage.sceneLayer(), "background/a4.jpg");
        auto b = bg->contentBounds();
        ASSERT_TRUE(b);
        EXPECT_DOUBLE_EQ(b->xMin, 0);
        EXPECT_DOUBLE_EQ(b->yMin, 0);
        EXPECT_DOUBLE_EQ(b->xMax, w);
        EXPECT_DOUBLE_EQ(b->yMax, h);

        int taps = 0;
        auto box = newNumberBox(fixed, r.stage.sceneLayer(), 6, 100, 100, 0.4, numberBoxBlue, BoxLabel::Digit);
        box.box->onTap = [&](const TapEvent&) { return ++taps, true; };
        EXPECT_EQ(box.box->field("num"), 6);
        EXPECT_EQ(box.box->fill, numberBoxBlue);
        // No digit picture for 6: the number is written instead.
        ASSERT_EQ(box.label->kind(), ObjectKind::Text);
        // The cast is unchecked; the ASSERT_EQ on the kind ends the test first if the label is not
        // a Text.
        EXPECT_EQ(static_cast<Text&>(*box.label).text(), "6");
        EXPECT_EQ(static_cast<Text&>(*box.label).style().font, "BHoma.ttf");
        EXPECT_EQ(static_cast<Text&>(*box.label).style().size, 40);
        auto digit = newNumberBox(fixed, r.stage.sceneLayer(), 3, 300, 100, 0.4, numberBoxPink, BoxLabel::Digit, 0.3, "no");
        digit.box->onTap = [&](const TapEvent&) { return taps += 10, true; };
        EXPECT_EQ(std::static_pointer_cast<Image>(digit.label)->path, "game/4-2/3.png");
        EXPECT_EQ(digit.box->field("no"), 3);
        r.stage.tap(100, 100);  // on the label
        r.stage.tap(300, 100);
        // The boxes add 1 and 10, so 11 means each answered exactly once; a label that kept its
        // tap would leave 10 or 1.
        EXPECT_EQ(taps, 11);
    }
}
