/*
 * Registers two scenes that put the game's alerts and its star emitter on screen. Registration
 * stores only a factory for each name, so a scene is built when its factory is called. Both scenes
 * fill their view in create; the alert scene raises its alerts later, from show. Taps and alert
 * answers come out as console lines, which is where their effect can be read.
 */
#include "app/alert_test_scenes.h"
#include "app/test_scene.h"

#include "runtime/core/trace.h"
#include "runtime/display/emitter_maker.h"
#include "runtime/platform/alerts.h"

namespace pebble {
namespace {

// Rectangles are placed by their centre, so half the content size covers the whole area, whatever
// its shape. Both scenes call this first so that everything made later is drawn above it.
void background(const Stage& stage, Group* view, double r, double g, double b) {
    auto bg = newRect(view, stage.contentWidth() / 2, stage.contentHeight() / 2, stage.contentWidth(),
                      stage.contentHeight());
    bg->setFillColor(r, g, b);
}

// "test.alert": the blocked-version alert with the new-version alert above it, as both can stand.
class AlertScene : public TestScene {
public:
    using TestScene::TestScene;
    void create(const SceneEvent&) override {
        background(runtime.stage, view(), 0.55, 0.8, 0.95);
        auto hint = newRect(view(), 80, 60, 80, 40);
        hint->setFillColor(1, 0.5, 0.2);
        hint->setField("name", "under");
        // A line from here means that a tap reached the scene beneath the alerts. The box covers x
        // 40 to 120 and y 40 to 80.
        hint->onTap = [](const TapEvent&) {
            consoleLine("under tapped");
            return true;
        };
    }
    void show(const SceneEvent& e) override {
        // Without this check the alerts would also go up in the other phase of show.
        if (e.phase != ScenePhase::Did) return;
        // The answer comes after show has returned, so only the pointer is kept; that holds
        // because the labels passed are string literals.
        auto told = [](const char* which) {
            return [which](int k) { consoleLine(std::string(which) + " answered " + std::to_string(k)); };
        };
        runtime.alerts.show("پبل هاپ!", "این نسخه از بازی دیگه از کار افتاده :( نسخه جدید پبل هاپ رو بگیر",
                           {"همین الان از کافه بازار بگیر", "خروج"}, told("blocked"));
        runtime.alerts.show("پبل هاپ!", std::string("نسخه جدید پبل هاپ رو بگیر ، اینم تغییرات جدیدش : \n ") + "رفع اشکال",
                           {"همین الان از کافه بازار بگیر", "بعدا"}, told("new"));
    }
};

// "test.emitter": the stars of the well-done board, at half size in the centre, between the dim
// and the frame as the board stacks them.
class EmitterScene : public TestScene {
public:
    using TestScene::TestScene;
    void create(const SceneEvent&) override {
        const double cx = runtime.stage.contentWidth() / 2, cy = runtime.stage.contentHeight() / 2;
        background(runtime.stage, view(), 0.55, 0.8, 0.95);
        auto dim = newRect(view(), cx, cy, runtime.stage.contentWidth(), runtime.stage.contentHeight());
        dim->setFillColor(0, 0, 0);
        dim->alpha = 0.3;
        // Children stack in the order they are made, so this has to stay after dim and before
        // frame.
        auto e = newEmitter(*runtime.media, runtime.files, view(), "im_seeing_stars.json", scope());
        e->x = cx;
        e->y = cy;
        e->xScale = e->yScale = 0.5;
        e->setField("name", "stars");
        auto frame = newImage(*runtime.media, view(), "main/mainmenu/afteredu.png");
        frame->x = cx;
        frame->y = cy;
        frame->xScale = frame->yScale = 0.35;
    }
};

}  // namespace

void registerAlertTestScenes(Runtime& runtime) {
    runtime.scenes.registerScene("test.alert", [&runtime] { return std::make_unique<AlertScene>(runtime); });
    runtime.scenes.registerScene("test.emitter", [&runtime] { return std::make_unique<EmitterScene>(runtime); });
}

}  // namespace pebble
