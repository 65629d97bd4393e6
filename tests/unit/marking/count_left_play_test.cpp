// The count-left level played in process: a box counts only while exactly the model's number is
// lit; wrong boxes warn, turn red, shake and stay red until the next build.
#include "game/frame/tints.h"
#include "tests/unit/marking/match_count_harness.h"

using namespace pebble;
using namespace pebble::testing_marking;

namespace {
class CountLeftPlay : public MarkingLevel {
protected:
    DisplayObject* box(int num) {
        for (auto* b : named("box"))
            if (b->field("num") == num) return b;
        return nullptr;
    }
    static bool isColour(const DisplayObject* o, const Color& c) {
        return o->fill.r == c.r && o->fill.g == c.g && o->fill.b == c.b;
    }
};
}  // namespace

TEST_F(CountLeftPlay, EntrySevenWrongBoxesFirstThenLightFourUnlightOneAndBoxTwo) {
    enter("game6-1");
    ASSERT_EQ(entry(), 7);
    auto model = named("model");
    std::vector<bool> shown;
    for (auto* m : model) shown.push_back(m->alpha == 1);
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_LT(model[0]->xScale, 0.01);  // shrunk until its wait ends
    ASSERT_EQ(named("box").size(), 5u);
    ASSERT_EQ(named("digit").size(), 5u);
    for (auto* b : named("box")) EXPECT_TRUE(isColour(b, numberBoxBlue));

    // The final answer, but nothing is lit yet: wrong. Tapped on its digit, the box answers.
    tap(named("digit")[1]);
    EXPECT_EQ(heard, (std::vector<std::string>{"warning"}));
    EXPECT_TRUE(isColour(box(2), wrongTint));
    double rest = box(2)->x;
    rt_.loop.advanceBy(100);
    EXPECT_NE(box(2)->x, rest);  // shaking
    tap(box(2));                 // a second shake over the first
    rt_.loop.advanceBy(400);
    EXPECT_DOUBLE_EQ(box(2)->x, rest);
    EXPECT_EQ(count("warning"), 2);

    auto faded = named("faded");
    tap(faded[0]);
    tap(faded[1]);
    tap(box(3));  // 5 - 2, but two is not the model's count
    EXPECT_TRUE(isColour(box(3), wrongTint));
    tap(faded[2]);
    tap(faded[3]);
    tap(faded[3]);  // unlit again: three lit
    EXPECT_FALSE(lit(faded[3]));
    EXPECT_EQ(faded[3]->alpha, 0.4);
    EXPECT_EQ(count("sfx_select"), 5);
    heard.clear();
    tap(box(2));
    EXPECT_EQ(heard, (std::vector<std::string>{"praise"}));
    EXPECT_TRUE(isColour(box(2), rightTint));
    EXPECT_TRUE(isColour(box(3), wrongTint));  // stays red until the build
    // Closed: neither boxes nor faded objects take taps now.
    tap(box(1));
    tap(faded[4]);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(lit(faded[4]));
    rt_.loop.advanceBy(510);
    EXPECT_NE(entry(), 7);
    for (auto* b : named("box")) EXPECT_TRUE(isColour(b, numberBoxBlue));
    EXPECT_EQ(named("box").size(), 5u);  // the same five boxes
    EXPECT_EQ(named("digit").size(), 5u);
}

TEST_F(CountLeftPlay, TheModelGrowsSlotBySlotAfterItsWait) {
    enter("game6-1");
    auto model = named("model");
    rt_.loop.advanceBy(790);
    EXPECT_LT(model[0]->xScale, 0.01);
    rt_.loop.advanceBy(220);  // slot 1 has grown, slot 5 not yet begun
    EXPECT_NEAR(model[0]->xScale, 0.4, 1e-9);
    EXPECT_LT(model[4]->xScale, 0.01);
    rt_.loop.advanceBy(800);
    for (auto* m : model) EXPECT_NEAR(m->xScale, 0.4, 1e-9);
}
