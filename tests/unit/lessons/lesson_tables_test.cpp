// The lessons' tables against what each step has to show and ask.
#include <gtest/gtest.h>

#include <set>

#include "game/lessons/basket_rules.h"
#include "game/lessons/presentation_table.h"
#include "game/lessons/quiz_table.h"
#include "game/lessons/lesson_quiz.h"

using namespace pebble;

TEST(LessonTables, EveryPresentationGroupHoldsTheLessonsNumberOfPictures) {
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
    std::set<std::string> lifted;
    for (int n = 1; n <= 9; ++n)
        for (const PresentationGroup& g : presentationLesson(n).groups)
            if (g.tabletLift) lifted.insert(std::to_string(n) + " " + g.nounClip);
    EXPECT_EQ(lifted, (std::set<std::string>{"6 veg gilas", "7 veg sib"}));
    PresentationPicture p{"gilas.png", 300, 90, Edge::Top};
    EXPECT_DOUBLE_EQ(pictureY(p, 360, 40), 50);
    p.edge = Edge::Bottom;
    EXPECT_DOUBLE_EQ(pictureY(p, 270, 0), 180);
    p.edge = Edge::Middle;
    p.y = -50;
    EXPECT_DOUBLE_EQ(pictureY(p, 320, 0), 110);
}

TEST(LessonTables, ExactlyTheRightFrameOfEachQuizHoldsTheLessonsNumber) {
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const Quiz& q = lessonQuizFor(n);
        for (int i = 1; i <= 3; ++i) {
            const QuizFrame& f = q.frames[static_cast<std::size_t>(i - 1)];
            EXPECT_EQ(f.group.count == n, i == q.correctFrame) << f.name;
        }
    }
    EXPECT_EQ(lessonQuizFor(9).frames[0].group.count, 10);
    EXPECT_EQ(lessonQuizFor(9).correctFrame, 2);
    EXPECT_EQ(lessonQuizFor(6).frames[2].group.picture, "kebrit.png");
    // The places that move with the lesson.
    EXPECT_DOUBLE_EQ(lessonQuizFor(8).frames[1].x, 178);
    EXPECT_DOUBLE_EQ(lessonQuizFor(8).frames[1].up, 135);
    EXPECT_DOUBLE_EQ(lessonQuizFor(4).frames[2].x, 420);
    EXPECT_DOUBLE_EQ(lessonQuizFor(5).frames[2].x, 400);
}

TEST(LessonTables, ScatteredPicturesStayInsideTheFrameAndApart) {
    const Bounds inner{100, 50, 200, 150};
    for (int count : {1, 2, 3, 5, 7, 9, 10}) {
        SCOPED_TRACE(count);
        const double pw = 12, ph = 36;  // a match at 0.3
        auto places = scatterOverFrame(inner, count, pw, ph);
        ASSERT_EQ(places.size(), static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_TRUE(inner.contains(places[i].x, places[i].y));
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                bool apart = std::abs(places[i].x - places[j].x) >= pw || std::abs(places[i].y - places[j].y) >= ph;
                EXPECT_TRUE(apart) << i << " and " << j;
            }
        }
    }
    EXPECT_TRUE(scatterOverFrame(inner, 0, 10, 10).empty());
    EXPECT_TRUE(scatterOverFrame(inner, 3, 0, 10).empty());
}

TEST(BasketRules, AFruitDropsOnlyWithItsCentreStrictlyInsideTheBasket) {
    const Vec2 basket{240, 220};
    struct Case {
        double x, y, w, h;
        bool drops;
    };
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
    EXPECT_DOUBLE_EQ(basketPlace(240, 270, false).y, 220);
    EXPECT_DOUBLE_EQ(basketPlace(240, 360, true).y, 270);
    for (int k = 1; k <= fruitCount; ++k) {
        Vec2 a = fruitSlot(k, 360, false), b = fruitSlot(k, 360, true);
        EXPECT_DOUBLE_EQ(a.x, b.x);
        EXPECT_DOUBLE_EQ(a.y - b.y, 40);
        EXPECT_GT(a.x, 240);  // the right half, above the basket
        EXPECT_LT(a.y, basketPlace(240, 360, false).y);
    }
    EXPECT_DOUBLE_EQ(fruitSlot(1, 270, false).x, 310);
    EXPECT_DOUBLE_EQ(fruitSlot(1, 270, false).y, 110);
}
