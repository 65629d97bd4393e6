/*
 * Exercises touch, text, tweens, timers, overlays and sound in four small scenes whose results are
 * mostly read from console lines. registerTestScenes sets a key listener and stores a factory for
 * each scene name; the scenes then reach one another by name through runtime.scenes. "test.a"
 * leads to "test.b", which opens "test.overlay" or goes back. No button leads to "test.audio", so
 * it has to be opened by its name.
 */
#include "app/test_scenes.h"
#include "app/test_scene.h"

#include "runtime/audio/audio.h"
#include "runtime/core/trace.h"

namespace pebble {
namespace {

// Shared by the back button and the back key. The change to "test.a" is asked for first, so a
// successor is already named when the removal of "test.b" is requested.
void goBack(Runtime& runtime) {
    runtime.scenes.gotoScene("test.a", SceneChange{Effect::Fade, 200});
    runtime.scenes.removeScene("test.b");
}

// The action is kept in the tap handler for as long as the button lives, so what it captures must
// live as long. The position is the centre: a button at 420, 290 covers x 385 to 455 and y 270 to
// 310.
void button(Group* parent, const std::string& name, double x, double y, std::function<void()> action) {
    auto b = newRoundedRect(parent, x, y, 70, 40, 8);
    b->setFillColor(0.3, 0.8, 0.4);
    b->setField("name", name);
    b->onTap = [action](const TapEvent&) {
        action();
        return true;
    };
}

// "test.a": a red box that logs its touches and taps, a box that passes touches on, and a
// draggable ball that takes the touch focus and comes to the front.
class SceneA : public TestScene {
public:
    using TestScene::TestScene;
    void create(const SceneEvent&) override {
        auto* v = view();
        auto bg = newRect(v, 240, 160, 480, 320);
        bg->setFillColor(0.85, 0.93, 1);
        auto box = newRect(v, 100, 100, 80, 80);
        box->setFillColor(1, 0, 0);
        box->setField("name", "box");
        box->onTouch = [](const TouchEvent& e) {
            consoleLine(std::string("box ") + phaseName(e.phase));
            return true;
        };
        box->onTap = [](const TapEvent&) {
            consoleLine("box tap");
            return true;
        };
        // Lies over the middle of the box, 80 to 120 inside 60 to 140. A touch at 100, 100 logs a
        // glass line first, and the false returned there lets it go on to log a box line.
        auto glass = newRect(v, 100, 100, 40, 40);
        glass->alpha = 0;
        // Keeps the fully transparent square open to touches.
        glass->hitTestable = true;
        glass->setField("name", "glass");
        glass->onTouch = [](const TouchEvent& e) {
            consoleLine(std::string("glass ") + phaseName(e.phase));
            return false;
        };
        // A corner radius of half the side turns the square into a circle.
        auto ball = newRoundedRect(v, 300, 200, 50, 50, 25);
        ball->setFillColor(0.2, 0.6, 1);
        ball->setStrokeColor(0, 0, 0.5);
        ball->strokeWidth = 2;
        ball->setField("name", "ball");
        // The handler is stored in the ball itself, so a shared pointer captured there would keep
        // the ball alive for good.
        std::weak_ptr<Rect> weak = ball;
        ball->onTouch = [this, weak](const TouchEvent& e) {
            auto b = weak.lock();
            if (!b) return false;
            if (e.phase == TouchPhase::Began) {
                // With the focus, moves still reach the ball when the pointer runs ahead of its
                // outline.
                runtime.stage.setFocus(b.get());
                b->toFront();
            } else if (e.phase == TouchPhase::Moved) {
                // The centre jumps to the pointer, with no grab offset kept: a ball at 300 caught
                // at 315 and moved to 316 shifts by 16.
                b->x = e.x;
                b->y = e.y;
            } else {
                // Every phase but Began and Moved lands here, so the focus is given up however the
                // touch finishes; kept, it would go on drawing touches to the ball.
                runtime.stage.setFocus(nullptr);
                consoleLine("ball dropped");
            }
            return true;
        };
        // Mixes right-to-left words, Persian digits and Latin text in one line, to try the text
        // layout.
        auto label = newText(*runtime.media, v, "سلام ۱۲۳ Pebble Hop 45", 240, 40, "BYekan.ttf", 22);
        label->setFillColor(0, 0, 0);
        label->setField("name", "label");
        button(v, "go", 420, 290, [this] { runtime.scenes.gotoScene("test.b", SceneChange{Effect::SlideLeft, 500}); });
        // No scene is registered here under this name, so the tap shows how an unknown name is
        // handled.
        button(v, "missing", 330, 290, [this] { runtime.scenes.gotoScene("no.such.scene"); });
    }
};

// "test.b": a label that spins for a second on show, and an endless timer.
class SceneB : public TestScene {
public:
    using TestScene::TestScene;
    void create(const SceneEvent&) override {
        auto bg = newRect(view(), 240, 160, 480, 320);
        bg->setFillColor(1, 0.95, 0.8);
        label_ = newText(*runtime.media, view(), "بخش آموزش", 240, 160, "BHoma.ttf", 30);
        label_->setFillColor(0.2, 0.2, 0.2);
        label_->setField("name", "title");
        button(view(), "overlay", 60, 290, [this] { runtime.scenes.showOverlay("test.overlay", SceneChange{Effect::Fade, 100}); });
        button(view(), "back", 420, 290, [this] { goBack(runtime); });
    }
    void show(const SceneEvent& e) override {
        if (e.phase != ScenePhase::Did) return;
        // The tween gets a weak pointer and so does not keep the label alive. A full turn of 360
        // leaves the text upright again.
        scope().to(std::weak_ptr<TweenTarget>(label_),
                   TweenParams{.rotation = 360.0, .time = 1000, .easing = Easing::OutBack, .tag = "spinTransition"});
        // A count of 0 means no end, so the handle is kept for hide to cancel. Each show starts a
        // new timer, which hide has to match.
        ticks_ = scope().every(500, 0, [](int n) { consoleLine("tick " + std::to_string(n)); });
    }
    void hide(const SceneEvent& e) override {
        // Cancelled before the scene leaves, so no tick is logged during the transition.
        if (e.phase == ScenePhase::Will) scope().cancel(ticks_);
    }

private:
    // Made in create and kept because show needs it for the spin.
    std::shared_ptr<Text> label_;
    TimerHandle ticks_;
};

// "test.overlay": a modal panel with a close button.
class Overlay : public TestScene {
public:
    using TestScene::TestScene;
    void create(const SceneEvent&) override {
        auto dim = newRect(view(), 240, 160, 480, 320);
        dim->setFillColor(0, 0, 0);
        dim->alpha = 0.5;
        auto close = newRoundedRect(view(), 240, 160, 120, 60, 12);
        close->setFillColor(1, 1, 1);
        close->setField("name", "close");
        close->onTap = [this](const TapEvent&) {
            scenes().hideOverlay(SceneChange{Effect::Fade, 100});
            return true;
        };
    }
};

// "test.audio": a question clip on channel 4 that chains its continuation after a natural end
// only, and a button that stops the channel.
class AudioScene : public TestScene {
public:
    using TestScene::TestScene;
    void create(const SceneEvent&) override {
        auto bg = newRect(view(), 240, 160, 480, 320);
        bg->setFillColor(0.9, 1, 0.9);
        // Both clips are loaded up front, so the second can start straight from the end of the
        // first.
        first_ = runtime.audio->loadSound("sounds/duble/game/GQ7.ogg");
        second_ = runtime.audio->loadSound("sounds/duble/game/GQ7_CONTINUE.ogg");
        button(view(), "play", 120, 160, [this] { playChain(); });
        button(view(), "stop", 360, 160, [this] { runtime.audio->stop(4); });
    }

private:
    // Left alone, the chain logs "first ended", plays the second clip on the same channel and logs
    // "second ended". Stopped during the first clip, it logs "first stopped" and goes no further.
    void playChain() {
        // Volume belongs to the channel, so it is set here in case earlier use left it lower.
        runtime.audio->setVolume(4, 1);
        PlayOptions o;
        o.channel = 4;
        o.onComplete = [this](bool completed) {
            consoleLine(std::string("first ") + (completed ? "ended" : "stopped"));
            if (!completed) return;
            PlayOptions next;
            next.channel = 4;
            next.onComplete = [](bool done) { consoleLine(std::string("second ") + (done ? "ended" : "stopped")); };
            runtime.audio->play(second_, next);
        };
        runtime.audio->play(first_, o);
    }
    SoundPtr first_, second_;
};

}  // namespace

void registerTestScenes(Runtime& runtime) {
    // Takes the place of a listener set earlier; the runtime holds one at a time.
    runtime.keyListener = [&runtime](const KeyEvent& e) {
        consoleLine("key " + e.name + " " + e.phase);
        // On "test.b" the back key goes back, whatever overlay stands.
        if (e.name == "back" && e.phase == "down" && runtime.scenes.current() == "test.b") goBack(runtime);
        // Claims the back key in every phase and on every scene, not just where it calls goBack;
        // other keys are logged and left unclaimed.
        return e.name == "back";
    };
    runtime.scenes.registerScene("test.a", [&runtime] { return std::make_unique<SceneA>(runtime); });
    runtime.scenes.registerScene("test.b", [&runtime] { return std::make_unique<SceneB>(runtime); });
    runtime.scenes.registerScene("test.overlay", [&runtime] { return std::make_unique<Overlay>(runtime); });
    runtime.scenes.registerScene("test.audio", [&runtime] { return std::make_unique<AudioScene>(runtime); });
}

}  // namespace pebble
