#include "runtime/platform/alerts.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "runtime/core/trace.h"
#include "runtime/display/display.h"
#include "runtime/display/text_fit.h"
#include "runtime/runtime.h"

namespace pebble {
namespace {

// The resource font that has the brackets and signs besides the Persian letters (":(" in a message).
constexpr const char* kFont = "BHoma.ttf";
constexpr double kTitleSize = 20;
constexpr double kMessageSize = 15;
constexpr double kButtonTextSize = 15;
constexpr double kPad = 16;
constexpr double kButtonHeight = 30;
constexpr double kButtonGap = 8;
constexpr double kMinButtonWidth = 64;
constexpr double kDimAlpha = 0.4;
constexpr double kMargin = 8;  // least room between the panel and the screen's edge

const Color kButtonFill{0.93, 0.95, 0.98};
const Color kButtonPressed{0.80, 0.86, 0.94};

}  // namespace

struct StandingAlert {
    int id = 0;
    std::string title;
    int buttonCount = 0;
    GroupPtr view;
    AlertListener listener;
};

struct AlertStack {
    Runtime* owner = nullptr;
    GroupPtr layer;
    std::vector<StandingAlert> alerts;  // bottom first
    bool swallowBackUp = false;         // the "up" of a back key whose "down" dismissed an alert
    int nextId = 1;
};

namespace {

bool interceptKey(AlertStack& s, const KeyEvent& ev);

// One dim, right under the top alert, as on a phone: the alerts below it are dimmed with the rest.
// The dims of those below stay as clear glass that still holds touches.
void restack(AlertStack& s) {
    for (std::size_t i = 0; i < s.alerts.size(); ++i) {
        const auto& children = s.alerts[i].view->children();
        if (children.empty()) continue;
        DisplayObject& dim = *children.front();
        dim.alpha = i + 1 == s.alerts.size() ? kDimAlpha : 0;
        dim.hitTestable = true;
    }
}

void answer(AlertStack& s, int id, int button) {
    auto it = std::find_if(s.alerts.begin(), s.alerts.end(), [id](const StandingAlert& a) { return a.id == id; });
    if (it == s.alerts.end()) return;  // already answered: a second tap in the same touch
    StandingAlert a = std::move(*it);
    s.alerts.erase(it);
    a.view->removeSelf();
    restack(s);
    Trace::emit("alert.answer", {{"title", a.title}, {"button", button == 0 ? Json("dismiss") : Json(button)}});
    if (a.listener) a.listener(button);
}

bool interceptKey(AlertStack& s, const KeyEvent& ev) {
    if (ev.name != "back") return false;
    if (ev.phase == "down") {
        s.swallowBackUp = false;
        if (s.alerts.empty()) return false;
        s.swallowBackUp = true;
        answer(s, s.alerts.back().id, 0);
        return true;
    }
    if (ev.phase == "up" && s.swallowBackUp) {
        s.swallowBackUp = false;
        return true;
    }
    // While an alert stands, no back key reaches what lies under it.
    return !s.alerts.empty();
}

std::shared_ptr<Text> addText(Media& media, Group* g, const std::string& text, double size, double width, const Color& color) {
    TextStyle style;
    style.font = kFont;
    style.size = size;
    style.width = width;
    style.align = "right";
    auto t = newText(media, g, text, 0, 0, style);
    t->fill = color;
    return t;
}

// The parts of one alert's view, made in paint order: the dim, the panel, the title and the
// message (each only when it has words), then each button's box and its label.
struct AlertButton {
    std::shared_ptr<Rect> box;
    std::shared_ptr<Text> label;
};
struct AlertView {
    Runtime& runtime;
    std::weak_ptr<AlertStack> stack;
    GroupPtr group;
    std::shared_ptr<Rect> panel;
    std::shared_ptr<Text> title, message;
    std::vector<AlertButton> buttons;
    double rowWidth = 0;  // the buttons side by side, with the gaps between them
};

void addDim(Group* g, int id, double w, double h) {
    auto dim = newRect(g, w / 2, h / 2, w, h);
    dim->setFillColor(0, 0, 0);
    dim->alpha = kDimAlpha;
    dim->setField("alert", id);
    dim->setField("alertPart", "dim");
    // Nothing under the top alert is reached, also the buttons of the alerts below it.
    dim->onTouch = [](const TouchEvent&) { return true; };
    dim->onTap = [](const TapEvent&) { return true; };
}

std::shared_ptr<Rect> addPanel(Group* g, int id, double w, double h, double panelW) {
    auto panel = newRoundedRect(g, w / 2, h / 2, panelW, 10, 10);  // its height once the texts are measured
    panel->setFillColor(1, 1, 1);
    panel->setField("alert", id);
    panel->setField("alertPart", "panel");
    return panel;
}

// The title or the message; nothing when it has no words.
std::shared_ptr<Text> addPart(Media& media, Group* g, int id, const char* part, const std::string& text, double size,
                              double width, const Color& color) {
    if (text.empty()) return nullptr;
    auto t = addText(media, g, text, size, width, color);
    t->setField("alert", id);
    t->setField("alertPart", part);
    return t;
}

// A button lights while the finger is on it, and holds the touch until it is lifted.
bool pressButton(Stage& stage, const std::weak_ptr<Rect>& weakBox, const TouchEvent& e) {
    auto b = weakBox.lock();
    if (!b) return true;
    if (e.phase == TouchPhase::Began) {
        b->fill = kButtonPressed;
        stage.setFocus(b.get());
    } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
        b->fill = kButtonFill;
        stage.setFocus(nullptr);
    }
    return true;
}

// Button k (from 1) answers alert `id` with k; it is as wide as its label needs, at least the least width.
void addButton(AlertView& v, int id, int k, const std::string& text) {
    Group* g = v.group.get();
    auto box = newRoundedRect(g, 0, 0, kMinButtonWidth, kButtonHeight, 6);
    box->fill = kButtonFill;
    box->setStrokeColor(0.78, 0.82, 0.9);
    box->strokeWidth = 1;
    box->setField("alert", id);
    box->setField("alertButton", k);
    std::weak_ptr<Rect> weakBox = box;
    box->onTouch = [stage = &v.runtime.stage, weakBox](const TouchEvent& e) { return pressButton(*stage, weakBox, e); };
    std::weak_ptr<AlertStack> weakStack = v.stack;
    box->onTap = [weakStack, id, k](const TapEvent&) {
        if (auto st = weakStack.lock()) answer(*st, id, k);
        return true;
    };
    TextStyle style;
    style.font = kFont;
    style.size = kButtonTextSize;
    auto label = newText(*v.runtime.media, g, text, 0, 0, style);
    label->fill = Color{0.08, 0.42, 0.78};
    label->setField("alert", id);
    label->setField("alertButtonLabel", k);
    box->w = std::max(kMinButtonWidth, label->width() + 24);
    v.rowWidth += box->w + (v.buttons.empty() ? 0 : kButtonGap);
    v.buttons.push_back({box, label});
}

// Buttons stand in a row from the right; when the row would not fit, they stack, the first on top.
void placeButtons(AlertView& v, bool inRow, double left, double right, double innerW, double y) {
    double x = right - kPad;
    for (auto& b : v.buttons) {
        if (inRow) {
            b.box->x = x - b.box->w / 2;
            x -= b.box->w + kButtonGap;
        } else {
            b.box->w = innerW;
            b.box->x = left + kPad + innerW / 2;
        }
        b.box->y = y + kButtonHeight / 2;
        b.label->x = b.box->x;
        b.label->y = b.box->y;
        if (!inRow) y += kButtonHeight + kButtonGap;
    }
}

// Sizes the panel to its texts and buttons, centred on the screen, and puts them in it from the top.
void layOut(AlertView& v, const std::string& message, double w, double h, double panelW, double innerW) {
    const bool inRow = v.rowWidth <= innerW;
    const std::size_t n = v.buttons.size();
    const double buttonsH = n == 0 ? 0 : inRow ? kButtonHeight : n * kButtonHeight + (n - 1) * kButtonGap;

    if (v.message) {
        double others = 2 * kPad + (v.title ? v.title->height() + 6 : 0) + (n == 0 ? 0 : 14 + buttonsH);
        // A message too long for the screen (change notes come from a server) is cut short with
        // an ellipsis, so that the buttons always stay on screen.
        fitTextHeight(*v.message, message, h - 2 * kMargin - others);
    }

    double contentH = 0;
    if (v.title) contentH += v.title->height();
    if (v.message) contentH += (v.title ? 6 : 0) + v.message->height();
    if (n > 0) contentH += (contentH > 0 ? 14 : 0) + buttonsH;
    const double panelH = contentH + 2 * kPad;
    v.panel->h = panelH;

    double y = h / 2 - panelH / 2 + kPad;
    if (v.title) {
        v.title->x = w / 2;
        v.title->y = y + v.title->height() / 2;
        y += v.title->height();
    }
    if (v.message) {
        if (v.title) y += 6;
        v.message->x = w / 2;
        v.message->y = y + v.message->height() / 2;
        y += v.message->height();
    }
    if (n > 0 && (v.title || v.message)) y += 14;
    placeButtons(v, inRow, w / 2 - panelW / 2, w / 2 + panelW / 2, innerW, y);
}

GroupPtr buildView(const std::shared_ptr<AlertStack>& s, int id, const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons) {
    Runtime& r = *s->owner;
    const double w = r.stage.contentWidth(), h = r.stage.contentHeight();
    const double panelW = std::min(360.0, w - 40);
    const double innerW = panelW - 2 * kPad;
    AlertView v{r, s};
    v.group = newGroup(s->layer.get());
    addDim(v.group.get(), id, w, h);
    v.panel = addPanel(v.group.get(), id, w, h, panelW);
    v.title = addPart(*r.media, v.group.get(), id, "title", title, kTitleSize, innerW, Color{0.1, 0.1, 0.12});
    v.message = addPart(*r.media, v.group.get(), id, "message", message, kMessageSize, innerW, Color{0.3, 0.3, 0.33});
    for (std::size_t i = 0; i < buttons.size(); ++i) addButton(v, id, static_cast<int>(i) + 1, buttons[i]);
    layOut(v, message, w, h, panelW, innerW);
    return v.group;
}

}  // namespace

AlertStack& Alerts::stack() {
    if (!stack_) {
        auto s = std::make_shared<AlertStack>();
        s->owner = &runtime_;
        s->layer = newGroup(nullptr);
        runtime_.keyInterceptors.push_back([s](const KeyEvent& ev) { return interceptKey(*s, ev); });
        stack_ = s;
    }
    AlertStack& s = *stack_;
    Group* top = runtime_.stage.topLayer();
    if (s.layer->parent() != top) {
        s.layer->removeSelf();
        top->insert(s.layer);
    }
    runtime_.stage.setTopModal(s.layer.get());
    return s;
}

int Alerts::show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                 AlertListener listener) {
    AlertStack& s = stack();
    s.layer->toFront();
    int id = s.nextId++;
    StandingAlert a;
    a.id = id;
    a.title = title;
    a.buttonCount = static_cast<int>(buttons.size());
    a.view = buildView(stack_, id, title, message, buttons);
    a.listener = std::move(listener);
    s.alerts.push_back(std::move(a));
    restack(s);
    Trace::emit("alert.show", {{"title", title}, {"message", message}, {"buttons", buttons}});
    return id;
}

bool Alerts::cancel(int id) {
    if (!stack_) return false;
    AlertStack& s = stack();
    auto it = std::find_if(s.alerts.begin(), s.alerts.end(), [id](const StandingAlert& a) { return a.id == id; });
    if (it == s.alerts.end()) return false;
    it->view->removeSelf();
    s.alerts.erase(it);
    restack(s);
    return true;
}

int Alerts::standing() const { return stack_ ? static_cast<int>(stack_->alerts.size()) : 0; }

bool Alerts::answerTop(const Json& button, std::string& error) {
    if (!stack_ || stack_->alerts.empty()) {
        error = "no alert is standing";
        return false;
    }
    AlertStack& s = stack();
    const StandingAlert& top = s.alerts.back();
    if (button.is_string() && button.get<std::string>() == "dismiss") {
        answer(s, top.id, 0);
        return true;
    }
    if (button.is_number()) {
        double k = button.get<double>();
        if (std::isfinite(k) && k == std::floor(k) && k >= 1 && k <= top.buttonCount) {
            answer(s, top.id, static_cast<int>(k));
            return true;
        }
        error = "the top alert has no button " + button.dump();
        return false;
    }
    error = "button is a number from 1 or \"dismiss\"";
    return false;
}

}  // namespace pebble
