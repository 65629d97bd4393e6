/*
 * Drives a SceneManager over a Loop and a Stage and checks which lifecycle calls reach the scenes,
 * in what order and at what time. The Probe scenes write each call into the fixture's log through
 * a shared pointer, and the trace events land in a second list. Time stands where the test puts
 * it: runDueNow finishes a change without an effect, advanceTo moves the clock to an absolute time
 * and so ends a timed one. Most tests first bring a scene on screen, clear the log, and then
 * compare what one further step adds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/trace.h"
#include "runtime/scene/scene_manager.h"

using namespace pebble;

namespace {

// The factories take no arguments, so a Probe finds its log through this pointer. It is set only
// between SetUp and TearDown, and a lifecycle call outside that span would dereference null.
std::vector<std::string>* journal = nullptr;

class Probe : public Scene {
public:
    void create(const SceneEvent&) override { note("create"); }
    void show(const SceneEvent& e) override { note(e.phase == ScenePhase::Will ? "show will" : "show did"); }
    void hide(const SceneEvent& e) override { note(e.phase == ScenePhase::Will ? "hide will" : "hide did"); }
    void destroy(const SceneEvent&) override { note("destroy"); }

private:
    // The name has to be in place before create runs, since "b create" is already expected with
    // it.
    void note(const std::string& what) { journal->push_back(name() + " " + what); }
};

struct Fixture : ::testing::Test {
    // The manager is built from the loop and the stage, so both are declared before it and are
    // destroyed after it.
    Loop loop;
    Stage stage{480, 320};
    SceneManager scenes{loop, stage};
    std::vector<std::string> log;
    std::vector<Json> events;

    void SetUp() override {
        journal = &log;
        // One factory serves the three names, so the name a Probe reports comes from its
        // registration.
        for (auto n : {"a", "b", "ov"}) scenes.registerScene(n, [] { return std::make_unique<Probe>(); });
        Trace::setSink([this](const Json& e) { events.push_back(e); });
    }
    void TearDown() override {
        // The sink holds this fixture and the journal points into it, so both are let go before
        // the members are destroyed.
        Trace::setSink(nullptr);
        journal = nullptr;
    }
};

}  // namespace

TEST_F(Fixture, AGoToRunsTheLifecycleInOrderAndTheEffectLastsItsTime) {
    scenes.gotoScene("a");
    loop.runDueNow();
    log.clear();
    scenes.gotoScene("b", SceneChange{Effect::SlideLeft, 1000});
    EXPECT_EQ(log, (std::vector<std::string>{"b create", "b show will", "a hide will"}));
    // One unit before the end of the effect neither "did" call has come. At 1000 both come, the
    // leaving scene's first, although the arriving scene had its "will" first.
    loop.advanceTo(999);
    EXPECT_EQ(log.size(), 3u);
    loop.advanceTo(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"b create", "b show will", "a hide will", "a hide did", "b show did"}));
    EXPECT_EQ(scenes.current(), "b");
    EXPECT_EQ(scenes.previous(), "a");
    // Left, "a" stays loaded: going back runs no create.
    log.clear();
    scenes.gotoScene("a", SceneChange{Effect::Fade, 200});
    // Times are absolute: the second change starts at 1000 and lasts 200.
    loop.advanceTo(1200);
    EXPECT_EQ(log, (std::vector<std::string>{"a show will", "b hide will", "b hide did", "a show did"}));
}

TEST_F(Fixture, ARemovedSceneIsBuiltAfreshAndThePreviousNameSurvivesItsRemoval) {
    scenes.gotoScene("a");
    scenes.gotoScene("b");
    loop.runDueNow();
    scenes.removeScene("a");
    EXPECT_FALSE(scenes.isLoaded("a"));
    EXPECT_EQ(scenes.previous(), "a");
    scenes.removeScene("b");  // also the scene on screen
    EXPECT_EQ(stage.sceneLayer()->numChildren(), 0u);
    log.clear();
    scenes.gotoScene("b");
    loop.runDueNow();
    // With the screen empty there is nothing to hide, so no hide calls stand between the show
    // calls.
    EXPECT_EQ(log, (std::vector<std::string>{"b create", "b show will", "b show did"}));
    scenes.removeScene("nothing");  // harmless, and reported as not loaded
    EXPECT_EQ(events.back()["ev"], "scene.remove");
    EXPECT_EQ(events.back()["loaded"], false);
}

TEST_F(Fixture, AnUnknownSceneIsRefusedAndTheAppStaysWhereItIs) {
    scenes.gotoScene("a");
    loop.runDueNow();
    events.clear();
    scenes.gotoScene("edu1");
    loop.runDueNow();
    EXPECT_EQ(scenes.current(), "a");
    // The request is traced before the name is refused, so two events come. The size is asserted
    // first because the next lines index into the list.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["ev"], "scene.goto");
    EXPECT_EQ(events[1]["ev"], "print");
}

TEST_F(Fixture, ASceneChangeClosesAndDiscardsTheOverlay) {
    scenes.gotoScene("a");
    loop.runDueNow();
    scenes.showOverlay("ov", SceneChange{Effect::Fade, 100});
    loop.advanceTo(100);
    EXPECT_EQ(scenes.overlay(), "ov");
    log.clear();
    scenes.gotoScene("b", SceneChange{Effect::Fade, 200});
    // The overlay is gone before the loop runs again: both hide phases and destroy happen inside
    // gotoScene, ahead of the scenes' own calls, whatever the length of the new effect.
    EXPECT_EQ(scenes.overlay(), "");
    EXPECT_EQ(log[0], "ov hide will");
    EXPECT_EQ(log[1], "ov hide did");
    EXPECT_EQ(log[2], "ov destroy");
    loop.advanceTo(300);
    // Shown again, it is built afresh.
    log.clear();
    scenes.showOverlay("ov");
    loop.runDueNow();
    EXPECT_EQ(log, (std::vector<std::string>{"ov create", "ov show will", "ov show did"}));
}

TEST_F(Fixture, ASecondGoToWhileOneRunsFinishesTheFirstAtOnce) {
    scenes.gotoScene("a");
    loop.runDueNow();
    scenes.gotoScene("b", SceneChange{Effect::Fade, 1000});
    loop.advanceTo(300);
    log.clear();
    scenes.gotoScene("a", SceneChange{Effect::None, 0});
    loop.runDueNow();
    // The change to "b" stood at 300 of 1000. Its two "did" calls come first, and only then does
    // the change back begin, without a create because "a" is still loaded.
    EXPECT_EQ(log, (std::vector<std::string>{"a hide did", "b show did", "a show will", "b hide will", "b hide did",
                                             "a show did"}));
    EXPECT_EQ(scenes.current(), "a");
}

TEST_F(Fixture, AGoToGoesToTheNameAskedWhenEndingTheRunningChangeRewritesIt) {
    // A history the shown scene rewrites on screen, as the back key's target is.
    static std::string history;
    struct Writer : Probe {
        void show(const SceneEvent& e) override {
            Probe::show(e);
            if (e.phase == ScenePhase::Did) history = "b";
        }
    };
    scenes.registerScene("w", [] { return std::make_unique<Writer>(); });
    scenes.gotoScene("b");
    loop.runDueNow();
    history = "a";
    scenes.gotoScene("w", SceneChange{Effect::Fade, 200});
    loop.advanceTo(50);
    // The argument is the very string that changes during the call. A manager that read it again
    // after ending the first change would go to "b".
    scenes.gotoScene(history);  // ends the change to "w" first, whose show rewrites the history
    loop.runDueNow();
    EXPECT_EQ(history, "b");
    EXPECT_EQ(scenes.current(), "a");
}

TEST_F(Fixture, RemovingASceneCancelsWhatItsScopeHasPending) {
    scenes.gotoScene("a");
    loop.runDueNow();
    int fired = 0;
    // Due at 100, while the clock later runs to 500, so the callback would fire if the removal
    // left it pending.
    scenes.find("a")->scope().after(100, [&] { ++fired; });
    scenes.gotoScene("b");
    scenes.removeScene("a");
    loop.advanceTo(500);
    EXPECT_EQ(fired, 0);
}

TEST_F(Fixture, RemovingTheShownOverlayClosesAndDiscardsItAtOnce) {
    scenes.gotoScene("a");
    loop.runDueNow();
    scenes.showOverlay("ov", SceneChange{Effect::Fade, 100});
    loop.advanceTo(50);
    log.clear();
    scenes.removeScene("ov");
    EXPECT_EQ(scenes.overlay(), "");
    // Removed at 50 of 100, the overlay never gets its "show did": it goes from the running fade
    // straight to the hide calls.
    EXPECT_EQ(log, (std::vector<std::string>{"ov hide will", "ov hide did", "ov destroy"}));
    loop.advanceTo(500);  // its fade ends without it
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(stage.overlayLayer()->numChildren(), 0u);
}
