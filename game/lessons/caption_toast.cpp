/*
 * Builds a caption bubble, fades it in and, when it has a life, fades it out and removes it.
 * newCaptionToast starts a timer that calls destroyToast, which removes the bubble when its fade
 * completes. Timer and tweens hold the bubble weakly, so they do not keep it alive.
 */
#include "game/lessons/caption_toast.h"

#include "runtime/runtime.h"

namespace pebble {

namespace {
constexpr double textSize = 22;
constexpr double padding = 24;
constexpr double cornerRadius = 16;
}  // namespace

void removeIfPresent(DisplayObject* obj) {
    if (obj) obj->removeSelf();
}

void destroyToast(Scope& scope, const std::shared_ptr<Group>& bubble, std::function<void()> afterGone) {
    if (!bubble) return;
    std::weak_ptr<Group> weak = bubble;
    scope.to(bubble, TweenParams{.alpha = 0,
                                 .time = captionFadeTime,
                                 .tag = captionFadeTag,
                                 .onComplete = [weak, afterGone] {
                                     // The bubble may have been removed and released during the
                                     // fade; afterGone runs either way.
                                     if (auto b = weak.lock()) removeIfPresent(b.get());
                                     if (afterGone) afterGone();
                                 }});
}

CaptionToast newCaptionToast(const Services& services, Scope& scope, Group* parent, const std::string& text,
                             double lifeMs, std::function<void()> afterGone) {
    CaptionToast toast;
    toast.bubble = newGroup(parent);
    // Made without a parent because its measured size decides the box: a label 100 wide gets a box
    // 124 wide. It is inserted after the box so that it lies on top.
    auto label = newText(services.media(), nullptr, text, 0, 0, "BYekan.ttf", textSize);
    label->setFillColor(0, 0, 0);
    auto box = newRoundedRect(toast.bubble.get(), 0, 0, label->width() + padding, label->height() + padding,
                              cornerRadius);
    box->setFillColor(1, 1, 1);
    box->setStrokeColor(31 / 255.0, 152 / 255.0, 1);
    box->strokeWidth = 2;
    toast.bubble->insert(label);
    toast.bubble->x = services.contentWidth() / 2;
    toast.bubble->y = services.contentHeight() / 5;
    toast.bubble->alpha = 0;
    toast.bubble->setField("name", "caption");
    scope.to(toast.bubble, TweenParams{.alpha = 1, .time = captionFadeTime});
    // The life counts from creation and so includes the fade-in. With 0 or less there is no timer,
    // and the bubble stays until destroyToast is called. If the bubble is already gone when the
    // timer fires, afterGone does not run.
    if (lifeMs > 0) {
        std::weak_ptr<Group> weak = toast.bubble;
        Scope* s = &scope;
        toast.life = scope.after(lifeMs, [s, weak, afterGone] {
            if (auto b = weak.lock()) destroyToast(*s, b, afterGone);
        });
    }
    return toast;
}

}  // namespace pebble
