/*
 * Drives a stage with made-up touches and checks which object hears them. Objects are tried from
 * the top down, those made later standing above earlier ones, and a handler's answer decides
 * whether the touch stops there (true) or goes on to what lies below (false). Alpha, visibility,
 * focus and modal layers change that path. Where handlers write to a Log, its lines are compared
 * in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/stage.h"

using namespace pebble;

namespace {
struct Log {
    std::vector<std::string> lines;
    // The handler keeps this Log's address, so the Log has to stay in place for as long as touches
    // are sent; name and answer are copied in.
    std::function<bool(const TouchEvent&)> touch(const std::string& who, bool result) {
        return [this, who, result](const TouchEvent& e) {
            lines.push_back(who + " " + phaseName(e.phase));
            return result;
        };
    }
};
}  // namespace

TEST(HitTest, TransparentObjectsTakeTouchesOnlyWhenHitTestable) {
    Stage stage(480, 320);
    Log log;
    auto below = newRect(stage.sceneLayer(), 100, 100, 50, 50);
    below->onTouch = log.touch("below", true);
    auto clear = newRect(stage.sceneLayer(), 100, 100, 50, 50);
    clear->alpha = 0;
    clear->onTouch = log.touch("clear", true);
    stage.touch(TouchPhase::Began, 100, 100);
    clear->hitTestable = true;
    stage.touch(TouchPhase::Began, 100, 100);
    clear->visible = false;  // hidden is hidden, hit-testable or not
    stage.touch(TouchPhase::Began, 100, 100);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"below began", "clear began", "below began"}));
}

TEST(HitTest, FalsePassesTheTouchToTheObjectBelowAndGroupsHearTheirChildren) {
    Stage stage(480, 320);
    Log log;
    auto group = newGroup(stage.sceneLayer());
    group->onTouch = log.touch("group", false);
    auto child = newRect(group.get(), 200, 100, 40, 40);  // listens not, yet its group is hit
    auto under = newRect(stage.sceneLayer(), 0, 0, 40, 40);
    under->x = 200;
    under->y = 100;
    under->onTouch = log.touch("under", true);
    under->toBack();
    auto top = newRect(stage.sceneLayer(), 200, 100, 40, 40);
    top->onTouch = log.touch("top", false);
    stage.touch(TouchPhase::Began, 200, 100);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"top began", "group began", "under began"}));
    log.lines.clear();
    stage.touch(TouchPhase::Began, 300, 300);  // on nothing
    EXPECT_TRUE(log.lines.empty());
}

TEST(HitTest, TurnedScaledAndMirroredShapesAreHitWhereTheyAreDrawn) {
    Stage stage(480, 320);
    auto g = newGroup(stage.sceneLayer());
    g->x = 100;
    g->y = 100;
    g->xScale = -2;  // mirrored and doubled
    auto r = newRect(g.get(), 10, 0, 20, 10);
    r->rotation = 90;  // now 10 wide and 20 high, before the group's scale
    bool hit = false;
    r->onTouch = [&](const TouchEvent&) { return hit = true; };
    // Turned, the box spans 5 to 15 in x and -10 to 10 in y within the group; times -2 and plus
    // 100, x becomes 70 to 90, while y just moves to 90 to 110.
    auto b = r->contentBounds();
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->xMin, 70, 1e-9);
    EXPECT_NEAR(b->xMax, 90, 1e-9);
    EXPECT_NEAR(b->yMin, 90, 1e-9);
    EXPECT_NEAR(b->yMax, 110, 1e-9);
    // Where the box would lie if the group were neither mirrored nor doubled (105 to 115).
    stage.touch(TouchPhase::Began, 110, 100);
    EXPECT_FALSE(hit);
    // Inside because of the turn: unturned, the box would reach down to 105 only.
    stage.touch(TouchPhase::Began, 80, 108);
    EXPECT_TRUE(hit);
}

TEST(HitTest, FocusSendsEveryLaterPhaseToTheObjectThatTookIt) {
    Stage stage(480, 320);
    Log log;
    auto other = newRect(stage.sceneLayer(), 300, 100, 50, 50);
    other->onTouch = log.touch("other", true);
    auto button = newRect(stage.sceneLayer(), 100, 100, 50, 50);
    button->onTouch = [&](const TouchEvent& e) {
        log.lines.push_back(std::string("button ") + phaseName(e.phase));
        // Focus is taken during the began phase, so the very next event already goes to the button
        // wherever the finger is.
        if (e.phase == TouchPhase::Began) stage.setFocus(button.get());
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) stage.setFocus(nullptr);
        return true;
    };
    stage.touch(TouchPhase::Began, 100, 100);
    stage.touch(TouchPhase::Moved, 300, 100);   // slid off onto the other box
    stage.touch(TouchPhase::Ended, 300, 100);
    stage.touch(TouchPhase::Ended, 300, 100);   // focus given back: the box under the finger hears it
    EXPECT_EQ(log.lines, (std::vector<std::string>{"button began", "button moved", "button ended", "other ended"}));
}

TEST(HitTest, TapsNeedTheSameObjectAtBothEnds) {
    Stage stage(480, 320);
    int taps = 0;
    auto a = newRect(stage.sceneLayer(), 100, 100, 50, 50);
    a->onTap = [&](const TapEvent&) { return ++taps, true; };
    stage.tap(100, 100);
    // Starting on the box and ending off it, then the other way round, adds nothing to the one tap
    // made above.
    stage.touch(TouchPhase::Began, 100, 100);
    stage.touch(TouchPhase::Ended, 300, 300);
    stage.touch(TouchPhase::Began, 300, 300);
    stage.touch(TouchPhase::Ended, 100, 100);
    EXPECT_EQ(taps, 1);
}

TEST(HitTest, AModalOverlayAndStandingAlertsKeepTouchesFromWhatIsUnder) {
    Stage stage(480, 320);
    Log log;
    auto scene = newRect(stage.sceneLayer(), 240, 160, 480, 320);
    scene->onTouch = log.touch("scene", true);
    auto panel = newGroup(stage.overlayLayer());
    auto button = newRect(panel.get(), 100, 100, 20, 20);
    button->onTouch = log.touch("overlay", false);
    stage.touch(TouchPhase::Began, 100, 100);
    stage.setOverlayModal(true);
    stage.touch(TouchPhase::Began, 100, 100);
    // No overlay object lies here, yet the modal overlay still keeps the touch from the scene.
    stage.touch(TouchPhase::Began, 400, 300);
    auto alerts = newGroup(stage.topLayer());
    stage.setTopModal(alerts.get());
    // This box is far from the touch at 100, 100, so the silence that follows comes from the
    // alerts being modal, not from the box being hit.
    newRect(alerts.get(), 10, 10, 5, 5);
    stage.touch(TouchPhase::Began, 100, 100);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"overlay began", "scene began", "overlay began"}));
}

TEST(Display, BringToFrontAndRemove) {
    Stage stage(480, 320);
    auto a = newRect(stage.sceneLayer(), 0, 0, 1, 1);
    auto b = newRect(stage.sceneLayer(), 0, 0, 1, 1);
    a->toFront();
    EXPECT_EQ(stage.sceneLayer()->children().back(), a);
    b->removeSelf();
    EXPECT_EQ(stage.sceneLayer()->numChildren(), 1u);
    // The test's own handle keeps b alive after it leaves its group, so it can still be asked for
    // its parent.
    EXPECT_EQ(b->parent(), nullptr);
    b->removeSelf();  // twice is harmless
}
