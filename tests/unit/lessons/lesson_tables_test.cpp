// The lessons' tables against what each step has to show and ask.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "game/lessons/basket_rules.h"
#include "game/lessons/presentation_table.h"
#include "game/lessons/quiz_table.h"
#include "game/lessons/lesson_quiz.h"

using namespace pebble;

TEST(LessonTables, EveryPresentationGroupHoldsTheLessonsNumberOfPictures) {
    // Indexed by n - 1. Lesson 9 has a single group, so it shows nine pictures of one kind.
    const std::size_t groupsOf[] = {4, 3, 3, 3, 3, 3, 3, 2, 1};
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const PresentationLesson& lesson = presentationLesson(n);
        EXPECT_EQ(lesson.groups.size(), groupsOf[n - 1]);
        for (const PresentationGroup& g : lesson.groups) {
            EXPECT_EQ(g.pictures.size(), static_cast<std::size_t>(n)) << g.nounClip;
            // The caption is the number's word, one space, the thing's word.
            EXPECT_EQ(captionText(n, g), numberWord(n) + " " + g.noun);
            EXPECT_FALSE(g.noun.empty());
        }
    }
}

TEST(LessonTables, OnlyLessonSixsCherriesAndLessonSevensApplesRiseOnATablet) {
    // Comparing whole sets catches both a lift that is missing and one given to any other group.
    std::set<std::string> lifted;
    for (int n = 1; n <= 9; ++n)
        for (const PresentationGroup& g : presentationLesson(n).groups)
            if (g.tabletLift) lifted.insert(std::to_string(n) + " " + g.nounClip);
    EXPECT_EQ(lifted, (std::set<std::string>{"6 veg gilas", "7 veg sib"}));
    PresentationPicture p{"gilas.png", 300, 90, Edge::Top};
    // From the top edge the lift is subtracted: 90 - 40 = 50.
    EXPECT_DOUBLE_EQ(pictureY(p, 360, 40), 50);
    p.edge = Edge::Bottom;
    // From the bottom edge y counts upwards: 270 - 90 = 180.
    EXPECT_DOUBLE_EQ(pictureY(p, 270, 0), 180);
    p.edge = Edge::Middle;
    p.y = -50;
    // From the middle y is a signed offset: 320 / 2 - 50 = 110.
    EXPECT_DOUBLE_EQ(pictureY(p, 320, 0), 110);
}

// Comparing the two truth values checks both directions at once: the right frame holds n, and
// neither of the other two does. correctFrame counts from 1 while frames is indexed from 0.
TEST(LessonTables, ExactlyTheRightFrameOfEachQuizHoldsTheLessonsNumber) {
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const Quiz& q = lessonQuizFor(n);
        for (int i = 1; i <= 3; ++i) {
            const QuizFrame& f = q.frames[static_cast<std::size_t>(i - 1)];
            EXPECT_EQ(f.group.count == n, i == q.correctFrame) << f.name;
        }
    }
    // In lesson 9 a wrong frame holds one more than the lesson's number, so counts can go up to
    // 10.
    EXPECT_EQ(lessonQuizFor(9).frames[0].group.count, 10);
    EXPECT_EQ(lessonQuizFor(9).correctFrame, 2);
    EXPECT_EQ(lessonQuizFor(6).frames[2].group.picture, "kebrit.png");
    // The places that move with the lesson.
    EXPECT_DOUBLE_EQ(lessonQuizFor(8).frames[1].x, 178);
    EXPECT_DOUBLE_EQ(lessonQuizFor(8).frames[1].up, 135);
    EXPECT_DOUBLE_EQ(lessonQuizFor(4).frames[2].x, 420);
    EXPECT_DOUBLE_EQ(lessonQuizFor(5).frames[2].x, 400);
}

TEST(LessonTables, EachQuizsPicturesStandInsideTheirFrameApartAtTheirScaleWhereItLeavesRoom) {
    // The pictures' sizes at scale 1 and the frame's 158 units; the window is the frame's box less
    // its rim, as the quiz lays it out.
    const std::map<std::string, std::pair<double, double>> sizes = {
        {"candy.png", {92, 44}},   {"rubah.png", {144, 126}},  {"Bastani1.png", {54, 98}}, {"Bastani2.png", {44, 94}},
        {"apple2.png", {88, 96}},  {"candy2.png", {58, 94}},   {"cake5.png", {92, 98}},    {"apple1.png", {120, 120}},
        {"banana.png", {104, 74}}, {"setare.png", {86, 86}},   {"pencil.png", {30, 124}},  {"watermelon.png", {102, 68}},
        {"gharch1.png", {96, 94}}, {"kebrit.png", {24, 104}},  {"golabi.png", {120, 120}}, {"ball1.png", {84, 84}},
        {"ball2.png", {84, 84}}};
    // The groups too large for their frame at their own scale: they come down to the largest that fits.
    const std::set<std::string> smaller = {"4 setare.png", "6 gharch1.png", "7 golabi.png"};
    // The inner box is rebuilt here from the frame's scale, then scatterOverFrame is asked for
    // places and each one is measured against that box and against the others.
    for (int n = 1; n <= 9; ++n) {
        for (const QuizFrame& f : lessonQuizFor(n).frames) {
            const QuizGroup& g = f.group;
            SCOPED_TRACE(std::to_string(n) + " " + g.picture);
            const double side = 158 * f.scale;
            // At a frame scale of 0.5 the side is 79 and the window 63.2 by 61.62. Its corner is
            // not at the origin, so places given relative to the window instead of the screen
            // would fail.
            const Bounds window{10, 20, 10 + side * 0.8, 20 + side * 0.78};
            // at() throws for a picture that is not in the table, so a new quiz picture needs its
            // size added above.
            const auto [w0, h0] = sizes.at(g.picture);
            const double rad = g.rotation * 3.14159265358979 / 180;
            // The upright box around the turned picture: 92 by 44 turned by 90 degrees takes 44 by
            // 92. The absolute values keep the size positive for any angle.
            const double pw = std::abs(w0 * std::cos(rad)) + std::abs(h0 * std::sin(rad));
            const double ph = std::abs(w0 * std::sin(rad)) + std::abs(h0 * std::cos(rad));
            const FrameScatter s = scatterOverFrame(window, g.count, pw, ph, g.scale);
            ASSERT_EQ(s.places.size(), static_cast<std::size_t>(g.count));
            if (smaller.count(std::to_string(n) + " " + g.picture)) {
                // Shrinking is expected here, but to no less than seven tenths of the group's own
                // scale.
                EXPECT_LT(s.scale, g.scale);
                EXPECT_GT(s.scale, g.scale * 0.7);
            } else {
                // Every other group must keep its scale exactly, so adding a picture or changing a
                // count may mean a new entry in smaller.
                EXPECT_DOUBLE_EQ(s.scale, g.scale);
            }
            const double w = pw * s.scale, h = ph * s.scale;
            for (std::size_t i = 0; i < s.places.size(); ++i) {
                // Places are centres, so half the scaled size is taken off on each side. The 1e-9
                // allows for rounding when a picture sits exactly on the rim.
                const Vec2 p = s.places[i];
                EXPECT_GE(p.x - w / 2, window.xMin - 1e-9);
                EXPECT_LE(p.x + w / 2, window.xMax + 1e-9);
                EXPECT_GE(p.y - h / 2, window.yMin - 1e-9);
                EXPECT_LE(p.y + h / 2, window.yMax + 1e-9);
                for (std::size_t j = i + 1; j < s.places.size(); ++j) {
                    // A gap on one axis is enough. Two pictures exactly w apart in x touch without
                    // overlapping, whatever their y.
                    const bool apart = std::abs(p.x - s.places[j].x) >= w - 1e-9 || std::abs(p.y - s.places[j].y) >= h - 1e-9;
                    EXPECT_TRUE(apart) << i << " and " << j;
                }
            }
        }
    }
    const Bounds window{100, 50, 200, 150};
    // No pictures, a picture without width and a window without width each give an empty list of
    // places.
    EXPECT_TRUE(scatterOverFrame(window, 0, 10, 10, 0.3).places.empty());
    EXPECT_TRUE(scatterOverFrame(window, 3, 0, 10, 0.3).places.empty());
    EXPECT_TRUE(scatterOverFrame(Bounds{100, 50, 100, 150}, 3, 10, 10, 0.3).places.empty());
}

TEST(BasketRules, AFruitDropsOnlyWithItsCentreStrictlyInsideTheBasket) {
    const Vec2 basket{240, 220};
    struct Case {
        double x, y, w, h;
        bool drops;
    };
    // With the basket at 240 and a width of 130, the edge is at 240 - 65 = 175: 175 itself stays
    // out and 175.1 drops. Downwards the edge is at 220 + 47.5 = 267.5. A box 0.13 wide reaches
    // only 0.065 from its centre, so one unit aside is already a miss.
    for (const Case& c : {Case{240, 220, 130, 95, true}, Case{174.9, 220, 130, 95, false},
                          Case{175, 220, 130, 95, false}, Case{175.1, 220, 130, 95, true},
                          Case{240, 267.5, 130, 95, false}, Case{240, 267.4, 130, 95, true},
                          Case{305, 220, 130, 95, false},
                          // still growing into view: a tiny box
                          Case{241, 220, 0.13, 0.095, false}, Case{240, 220, 0.13, 0.095, true}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " in " + std::to_string(c.w));
        EXPECT_EQ(dropsIntoBasket(c.x, c.y, basket, c.w, c.h), c.drops);
    }
}

TEST(BasketRules, SlotsAndBasketRiseFortyUnitsOnATablet) {
    // The basket stands 50 above the bottom, 270 - 50 = 220, and on a tablet 40 higher: 360 - 50 -
    // 40 = 270.
    EXPECT_DOUBLE_EQ(basketPlace(240, 270, false).y, 220);
    EXPECT_DOUBLE_EQ(basketPlace(240, 360, true).y, 270);
    for (int k = 1; k <= fruitCount; ++k) {
        // Both calls use the same height, so the difference comes from the tablet flag alone.
        Vec2 a = fruitSlot(k, 360, false), b = fruitSlot(k, 360, true);
        EXPECT_DOUBLE_EQ(a.x, b.x);
        EXPECT_DOUBLE_EQ(a.y - b.y, 40);
        EXPECT_GT(a.x, 240);  // the right half, above the basket
        EXPECT_LT(a.y, basketPlace(240, 360, false).y);
    }
    // Pins one slot to exact numbers, since the loop above only compares slots with each other and
    // with the basket.
    EXPECT_DOUBLE_EQ(fruitSlot(1, 270, false).x, 310);
    EXPECT_DOUBLE_EQ(fruitSlot(1, 270, false).y, 110);
}
