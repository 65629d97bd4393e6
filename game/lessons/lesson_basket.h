#pragma once
// The second step of a lesson, "edu3": the child drags fruits into the basket, each one counted,
// until it holds the lesson's number; then praise, and on to the quiz by itself.
#include <array>
#include <memory>

#include "game/lessons/basket_rules.h"
#include "game/lessons/lesson_frame.h"

namespace pebble {

inline constexpr double basketMoveWait = 3000;
inline constexpr double countLabelLife = 700;

class LessonBasket : public LessonFrame {
public:
    explicit LessonBasket(Context& context);

protected:
    std::string backgroundPath() override;
    void buildContent() override;
    void playLessonQuestion() override;
    void leaving() override;

private:
    struct Fruit {
        std::shared_ptr<Image> image;
        Vec2 slot;
        Vec2 grabbedAt;
        bool grabbed = false;
        TweenHandle scaleBack, moveBack;
    };
    bool onFruitTouch(Fruit& fruit, const TouchEvent& e);
    void drop(Fruit& fruit);
    void wobble(std::size_t leg);
    // The fruits' slots and scales on this screen.
    void fitFruits();

    int n_ = 1;
    int kind_ = 1;
    int basketCount = 0;
    bool done = false;
    double restScale_ = fruitScale, grabScale_ = fruitGrabScale;
    std::shared_ptr<Image> basket;
    std::array<Fruit, fruitCount> fruits;
    SoundPtr dropSound;
    TweenHandle wobble_;
    TimerHandle moveWait_;
};

}  // namespace pebble
