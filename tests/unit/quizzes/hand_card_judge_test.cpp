// The hand card's judge and its wiggle: counts compared as text, a solved puzzle ignoring every
// card, and a wiggle that ends upright however often it is started over.
#include <gtest/gtest.h>

#include "game/frame/transition_tags.h"
#include "game/quizzes/hand_card.h"
#include "runtime/runtime.h"

using namespace pebble;

namespace {

class FixedMedia : public Media {
public:
    std::optional<std::pair<double, double>> imageSize(const std::string&, Folder) override {
        return std::make_pair(170.0, 210.0);
    }
    std::pair<double, double> textSize(const std::string&, const TextStyle& s) override { return {s.size, s.size}; }
};

class HandCardTest : public ::testing::Test {
protected:
    FixedMedia media_;
    Runtime rt_{Options{}, ContentArea{480, 270}};
    void SetUp() override {
        rt_.media = &media_;
    }
    void TearDown() override {
    }
};

}  // namespace

TEST_F(HandCardTest, TheCountIsComparedWithTheAnswerAsText) {
    struct Case {
        bool open;
        std::string count;
        int answer;
        CardVerdict want;
    } cases[] = {
        {true, "3", 3, CardVerdict::Right},
        {true, "4", 3, CardVerdict::Wrong},
        {true, "03", 3, CardVerdict::Wrong},
        {true, "", 3, CardVerdict::Wrong},
        {false, "3", 3, CardVerdict::Ignored},
        {false, "4", 3, CardVerdict::Ignored},
    };
    for (const auto& c : cases)
        EXPECT_EQ(judgeHandCard(c.open, c.count, c.answer), c.want) << c.count << " for " << c.answer;

    HandCard card = newHandCard(Services(rt_), hand(3, true), 2);
    EXPECT_EQ(card.image->field("count"), "3");
    EXPECT_EQ(card.count, 3);
    EXPECT_EQ(judgeHandCard(true, card, 3), CardVerdict::Right);
    // The field only shows the count: the card is judged by its own.
    card.image->setField("count", "4");
    EXPECT_EQ(judgeHandCard(true, card, 3), CardVerdict::Right);
    EXPECT_EQ(judgeHandCard(true, card, 4), CardVerdict::Wrong);
}

TEST_F(HandCardTest, ACardStandsUprightAtItsSlotInTheRowAcrossTheLowerPart) {
    HandCard card = newHandCard(Services(rt_), hand(5), 4);
    EXPECT_EQ(card.image->path, "game/1-4/hand5.png");
    EXPECT_DOUBLE_EQ(card.image->xScale, 0.45);
    EXPECT_DOUBLE_EQ(card.image->rotation, 0);
    EXPECT_GT(card.image->y, 270 / 2.0);
    for (int slot = 1; slot < 4; ++slot) EXPECT_LT(handCardX(Services(rt_), slot), handCardX(Services(rt_), slot + 1));
    // The four cards fit side by side without touching.
    double w = 170 * 0.45;
    EXPECT_GT(handCardX(Services(rt_), 2) - handCardX(Services(rt_), 1), w);
    EXPECT_GT(handCardX(Services(rt_), 1) - w / 2, 0);
    EXPECT_LT(handCardX(Services(rt_), 4) + w / 2, 480);
}

TEST_F(HandCardTest, AWiggleSwingsBothWaysAndEndsUprightAlsoWhenStartedAgain) {
    Scope scope(rt_.loop);
    HandCard card = newHandCard(Services(rt_), hand(2), 1);
    auto at = [&](double t) {
        rt_.loop.advanceTo(t);
        scope.sample(t);
        return card.image->rotation;
    };
    double t0 = rt_.loop.now();
    wiggleHandCard(scope, card);
    EXPECT_NEAR(at(t0 + 50), 10, 1e-6);
    EXPECT_NEAR(at(t0 + 100), 20, 1e-6);
    EXPECT_NEAR(at(t0 + 200), 0, 1e-6);
    EXPECT_NEAR(at(t0 + 300), -20, 1e-6);
    EXPECT_NEAR(at(t0 + 500), 0, 1e-6);
    EXPECT_EQ(scope.liveTweens(), 0u);
    EXPECT_DOUBLE_EQ(card.image->xScale, 0.45);

    // A second tap in the middle of the swing back: the new wiggle takes over from there.
    t0 = rt_.loop.now();
    wiggleHandCard(scope, card);
    double mid = at(t0 + 250);
    wiggleHandCard(scope, card);
    EXPECT_NEAR(at(t0 + 300), mid + (20 - mid) / 2, 1e-6);
    at(t0 + 750);
    EXPECT_NEAR(card.image->rotation, 0, 1e-6);
    EXPECT_EQ(scope.liveTweens(), 0u);

    // Its steps carry the wiggle's tag, so the level can stop them.
    wiggleHandCard(scope, card);
    scope.cancelTag(fingerTransition);
    EXPECT_EQ(scope.liveTweens(), 0u);
}
