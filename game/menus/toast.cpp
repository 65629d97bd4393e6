/*
 * Builds a toast, fades it in, and after the given time fades it out and removes it. The caller's
 * weak pointer is the only record of a toast being up, so it must be the same one at each call.
 * Both timers run in the app's scope and reach the group through weak pointers.
 */
#include "game/menus/toast.h"

#include "runtime/runtime.h"

namespace pebble {
namespace {
constexpr double fadeTime = 250;
constexpr double padding = 24;
}  // namespace

std::shared_ptr<Group> newToast(const Services& services, std::weak_ptr<Group>& shown, const std::string& text, double ms,
                                Group* parent) {
    // Expires only when the last owner lets go: a caller that keeps the returned pointer also
    // holds back the next toast.
    if (!shown.expired()) return nullptr;
    auto group = newGroup(parent ? parent : services.stage().topLayer());
    // Made loose because the box takes its size from the text; it is inserted after the box, to be
    // drawn over it.
    auto label = newText(services.media(), nullptr, text, 0, 0, "BKoodak.ttf", 13);
    label->setFillColor(0, 0, 0);
    auto box = newRoundedRect(group.get(), 0, 0, label->width() + padding, label->height() + padding, 16);
    box->setFillColor(1, 1, 1);
    box->setStrokeColor(1, 0.6, 0.2);
    box->strokeWidth = 2;
    group->insert(label);
    group->setField("name", "toast");
    label->setField("name", "toastText");
    group->alpha = 0;
    group->x = services.contentWidth() / 2;
    group->y = services.contentHeight() * 0.8;
    shown = group;
    std::weak_ptr<Group> weak = group;
    Scope* appScope = &services.appScope();
    appScope->to(std::weak_ptr<TweenTarget>(group), TweenParams{.alpha = 1.0, .time = fadeTime});
    // Counted from the call, not from the end of the fade-in: with 2000 ms the fade-out starts at
    // 2000 and the toast goes at 2250.
    appScope->after(ms, [appScope, weak] {
        auto g = weak.lock();
        if (!g) return;
        TweenParams out{.alpha = 0.0, .time = fadeTime};
        out.onComplete = [weak] {
            auto g2 = weak.lock();
            if (!g2) return;
            g2->removeSelf();  // and so it is no longer shown
        };
        appScope->to(std::weak_ptr<TweenTarget>(g), out);
    });
    return group;
}

}  // namespace pebble
