/*
 * Runs the counting step in which fruits are dragged into a basket. buildContent creates the
 * pictures, fits the fruits between the controls and pops them in; from then on onFruitTouch
 * drives each fruit. A release inside the basket goes to drop, which counts, wobbles the basket
 * and shows the number, while a release elsewhere sends the fruit back to its slot. When the count
 * reaches n_, done closes the basket to further fruits and a timer moves on to the next step.
 */
#include "game/lessons/lesson_basket.h"

#include "game/frame/pop_in.h"
#include "game/lessons/count_label.h"
#include "game/shell/feedback.h"
#include "runtime/audio/audio.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
constexpr double basketPopDelay = 400;
constexpr double grabTime = 100;
constexpr double returnScaleTime = 100;
constexpr double returnMoveTime = 500;
constexpr const char* dropSoundPath = "sounds/sfx/snd_dropToBasket.mp3";

struct WobbleLeg {
    double rotation, time;
};
constexpr std::array<WobbleLeg, 3> wobbleLegs{{{15, 100}, {-15, 150}, {0, 200}}};
}  // namespace

LessonBasket::LessonBasket(Context& context)
    : LessonFrame(context, {.name = "edu3", .prevScene = "edu1", .home = HomePlace::TopCentre, .replay = true,
                   .backTo = "edu1", .nextTo = "edu4"}) {}

std::string LessonBasket::backgroundPath() { return "education/background/chamanzar.jpg"; }

void LessonBasket::buildContent() {
    n_ = numberToLearn();
    // Called before the basket and fruits are made, so the header buttons lie beneath them in the
    // view. The frame's own later call then does nothing.
    stackHeader();
    const double h = contentHeight();
    const bool ipad = services().area().tablet;
    dropSound = services().audio().loadSound(dropSoundPath);

    const Vec2 bp = basketPlace(services().area().centerX(), h, ipad);
    basket = newImage(services().media(), view(), "education/items/sabad.png");
    basket->x = bp.x;
    basket->y = bp.y;
    basket->xScale = basket->yScale = basketScale;
    basket->setField("name", "obj1");
    popInMenu(scope(), basket, basketPopDelay);

    kind_ = services().randomInt(1, static_cast<int>(fruitKinds().size()));
    const FruitKind& kind = fruitKinds()[static_cast<std::size_t>(kind_ - 1)];
    for (int k = 1; k <= fruitCount; ++k) {
        Fruit& f = fruits[static_cast<std::size_t>(k - 1)];
        f.slot = fruitSlot(k, h, ipad);
        f.image = newImage(services().media(), view(), kind.picture);
        f.image->setField("name", "obj" + std::to_string(k + 1));
        // The handler keeps a reference to the Fruit, which holds because fruits is a fixed array
        // in this object and its elements do not move.
        f.image->onTouch = [this, &f](const TouchEvent& e) { return onFruitTouch(f, e); };
    }
    // Must follow the loop above, since it measures the loaded pictures, and precede the one
    // below, which uses the slots and scale it rewrites.
    fitFruits();
    for (int k = 1; k <= fruitCount; ++k) {
        Fruit& f = fruits[static_cast<std::size_t>(k - 1)];
        f.image->x = f.slot.x;
        f.image->y = f.slot.y;
        f.image->xScale = f.image->yScale = restScale_;
        // The fruits appear one after another, from 200 ms for the first to 1000 ms for the ninth.
        popInMenu(scope(), f.image, (k + 1) * 100.0);
    }
}

void LessonBasket::fitFruits() {
    // The slots as one cluster, by the frame's rule: kept where they lie on the screen and off the
    // controls, else moved and scaled as a whole. It stays on the right half and off the basket.
    const double w = contentWidth(), h = contentHeight();
    std::vector<Bounds> boxes;
    for (const Fruit& f : fruits) {
        const double fw = f.image->width() * fruitScale, fh = f.image->height() * fruitScale;
        // Boxes use the resting scale, centred on the slots: a picture 200 wide at scale 0.3 takes
        // 60 units, 30 on each side of its slot.
        boxes.push_back({f.slot.x - fw / 2, f.slot.y - fh / 2, f.slot.x + fw / 2, f.slot.y + fh / 2});
    }
    const double bw = basket->width() * basketScale, bh = basket->height() * basketScale;
    const Bounds rightHalf{w / 2, 0, w, h};
    const Bounds basketBox{basket->x - bw / 2, basket->y - bh / 2, basket->x + bw / 2, basket->y + bh / 2};
    const RoomFit fit = fitToRoom(boxes, &rightHalf, {basketBox});
    // Slots are overwritten with the fitted places, so a fruit that is let go returns to where it
    // was shown. Both scales take the same factor, which keeps the ratio between a held and a
    // resting fruit.
    for (Fruit& f : fruits) f.slot = fit.place(f.slot);
    restScale_ = fruitScale * fit.scale;
    grabScale_ = fruitGrabScale * fit.scale;
}

bool LessonBasket::onFruitTouch(Fruit& f, const TouchEvent& e) {
    auto img = f.image;
    // A picture already taken out of the view swallows the event without acting on it.
    if (!img || !img->parent()) return true;
    img->toFront();
    std::weak_ptr<TweenTarget> target = img;
    switch (e.phase) {
        case TouchPhase::Began:
            // Focus keeps the drag's events coming to this picture when the finger leaves it; the
            // end of the touch gives the focus back.
            services().stage().setFocus(img.get());
            // A fruit caught on its way back stays where the finger caught it.
            scope().cancel(f.scaleBack);
            scope().cancel(f.moveBack);
            f.grabbed = true;
            f.grabbedAt = {img->x, img->y};
            ctx().feedback().playSfx("sfx_select");
            scope().to(target, TweenParams{.xScale = grabScale_, .yScale = grabScale_, .time = grabTime});
            break;
        case TouchPhase::Moved:
            if (f.grabbed) {
                // The finger's travel is added to the place where the fruit was caught, so the
                // fruit does not jump to centre itself under the finger. Caught at x 300 with the
                // finger at 310, it stands at 340 once the finger is at 350.
                img->x = f.grabbedAt.x + (e.x - e.xStart);
                img->y = f.grabbedAt.y + (e.y - e.yStart);
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            services().stage().setFocus(nullptr);
            const bool wasGrabbed = f.grabbed;
            f.grabbed = false;
            const double bw = basket->width() * basket->xScale, bh = basket->height() * basket->yScale;
            // The fruit's centre decides, not its outline, against the basket's size at its
            // present scale. Once done is set, fruits can still be dragged but go back to their
            // slots.
            if (!done && wasGrabbed && dropsIntoBasket(img->x, img->y, {basket->x, basket->y}, bw, bh)) {
                drop(f);
                break;
            }
            f.scaleBack = scope().to(target, TweenParams{.xScale = restScale_, .yScale = restScale_,
                                                         .time = returnScaleTime});
            f.moveBack = scope().to(target, TweenParams{.x = f.slot.x, .y = f.slot.y, .time = returnMoveTime});
            break;
        }
    }
    return true;
}

void LessonBasket::drop(Fruit& f) {
    auto img = f.image;
    img->onTouch = nullptr;
    img->removeSelf();
    ++basketCount;
    if (dropSound) {
        PlayOptions opt;
        opt.channel = Feedback::sfxChannel;
        services().audio().play(dropSound, opt);
    }
    // A wobble that starts during another takes over from where the basket is.
    scope().cancel(wobble_);
    wobble(0);
    newDialog(services(), std::to_string(basketCount), countLabelLife, basket->x, basket->y + 25);
    // Equality is met exactly once, because done stops further drops. It can be reached for every
    // lesson, as numberToLearn gives at most 9 and there are nine fruits.
    if (basketCount == n_) {
        done = true;
        ctx().feedback().playPraise();
        ctx().feedback().playSfx("sfx_selectTrue");
        moveWait_ = scope().after(basketMoveWait, [this] { moveTo("edu4", true); });
    }
}

// Each leg starts the next on completion: to 15 degrees, to -15, then to 0, where the basket
// rests. An index past the last leg ends the chain.
void LessonBasket::wobble(std::size_t leg) {
    if (leg >= wobbleLegs.size()) return;
    std::weak_ptr<TweenTarget> target = basket;
    wobble_ = scope().to(target, TweenParams{.rotation = wobbleLegs[leg].rotation,
                                             .time = wobbleLegs[leg].time,
                                             .onComplete = [this, leg] { wobble(leg + 1); }});
}

void LessonBasket::playLessonQuestion() {
    // For number 4 and kind 2 the clips are "4C.ogg", "veg golabi.ogg" and "EDU3.ogg", in that
    // order.
    const FruitKind& kind = fruitKinds()[static_cast<std::size_t>(kind_ - 1)];
    narration.play({"sounds/duble/edu/3/" + std::to_string(n_) + "C.ogg",
                    "sounds/duble/edu/3/" + kind.clip + ".ogg", "sounds/duble/edu/3/EDU3.ogg"});
}

// Without this, a child who leaves during the wait after the praise would still be taken to
// "edu4".
void LessonBasket::leaving() { scope().cancel(moveWait_); }

}  // namespace pebble
