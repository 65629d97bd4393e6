// Each two-panel level played for 200 puzzles by a child who taps at random and then right, in
// process: every puzzle is solved, every box's label agrees with it, and once the level is removed
// its timers, transitions and objects are gone.
#include <gtest/gtest.h>

#include <random>

#include "game/frame/level_scenes.h"
#include "game/frame/level_table.h"
#include "game/level_kinds.h"
#include "game/quizzes/two_panel_levels.h"
#include "tests/unit/display/objects_named.h"
#include "tests/unit/shell/heard_feedback.h"
#include "runtime/runtime.h"

using namespace pebble;

namespace {

// Gives every picture and text a fixed size, so levels are laid out without reading any image.
class BoxMedia : public Media {
public:
    std::optional<std::pair<double, double>> imageSize(const std::string&, Folder) override {
        return std::make_pair(180.0, 180.0);
    }
    std::pair<double, double> textSize(const std::string&, const TextStyle& s) override { return {s.size, s.size}; }
};

// Members are built in the order declared: shell_ needs rt_, and praised is bound to a counter
// inside shell_. Destruction runs backwards, so media_ outlives the runtime that points to it.
class TwoPanelSoak : public ::testing::Test {
protected:
    BoxMedia media_;
    Runtime rt_{Options{}, ContentArea{480, 270}};
    HeardContext shell_{rt_};
    LevelKinds kinds_ = gameLevelKinds();
    // A reference and not a copy: setting it to 0 resets the counter that the feedback raises.
    int& praised = shell_.ears.praises;

    void SetUp() override {
        rt_.media = &media_;
        rt_.scenes.registerScene("gamemenu", [] { return std::make_unique<Scene>(); });
        registerLevelScenes(rt_, shell_.context, kinds_);
    }
    void TearDown() override {
        rt_.scenes.scope().cancelAll();
        rt_.appScope.cancelAll();
    }
    // Keeps the order of the view's children, which the test relies on to tell panel 1's three
    // boxes from panel 2's.
    std::vector<DisplayObject*> boxes(const std::string& level) {
        std::vector<DisplayObject*> out;
        for (auto& c : rt_.scenes.find(level)->view()->children())
            if (c->field("name") == "box") out.push_back(c.get());
        return out;
    }
    // The -1 for a panel without a picture matches no box, as the tables offer numbers from 1 up.
    int answer(const std::string& level, int panel) {
        for (auto* c : objectsNamed(*rt_.scenes.find(level)->view(), "panelPicture"))
            if (c->field("panel") == panel) return c->field("answer");
        return -1;
    }
    // Sends both phases to the object's own position through the stage, as a finger would, and
    // calls no handler directly.
    void tap(const DisplayObject* o) {
        rt_.stage.touch(TouchPhase::Began, o->x, o->y);
        rt_.stage.touch(TouchPhase::Ended, o->x, o->y);
    }
};

}  // namespace

TEST_F(TwoPanelSoak, TwoHundredPuzzlesALevelThenNothingIsLeft) {
    // A fixed seed repeats the same sequence of random numbers on each run.
    std::mt19937 child(7);
    rt_.scenes.gotoScene("gamemenu");  // where the level is left to, counted in the baseline
    rt_.loop.advanceBy(100);
    for (const auto& l : twoPanelLevels()) {
        SCOPED_TRACE(l.name);
        // Taken before the level is entered, so everything it creates must be gone again to match.
        std::size_t timers = liveScopeTimers(), tweens = liveScopeTweens(), objects = liveDisplayObjects();
        praised = 0;
        rt_.scenes.gotoScene(l.name);
        for (int puzzle = 0; puzzle < 200; ++puzzle) {
            rt_.loop.advanceBy(1500);  // every box shown and at rest
            auto bs = boxes(l.name);
            ASSERT_EQ(bs.size(), 6u);
            std::uniform_int_distribution<int> anyBox(0, 5), howMany(0, 4);
            // Up to four random taps, which may hit right boxes or even solve the puzzle.
            for (int k = howMany(child); k > 0; --k) tap(bs[anyBox(child)]);
            // Taps each panel's right box, indexes 0 to 2 and then 3 to 5. Repeating a box already
            // found must not matter: the exact praise count below fails if a puzzle is praised
            // twice.
            for (int p = 1; p <= 2; ++p)
                for (int i = (p - 1) * 3; i < p * 3; ++i)
                    if (bs[i]->field("num") == answer(l.name, p)) tap(bs[i]);
            ASSERT_EQ(praised, puzzle + 1) << "puzzle " << puzzle + 1 << " was not solved";
            rt_.loop.advanceBy(l.nextDelayMs);
        }
        // The level is left before it is removed, and the wait lets the change of scene run out
        // before anything is counted.
        rt_.scenes.gotoScene("gamemenu");
        rt_.scenes.removeScene(l.name);
        rt_.loop.advanceBy(1000);
        EXPECT_EQ(liveScopeTimers(), timers);
        EXPECT_EQ(liveScopeTweens(), tweens);
        EXPECT_EQ(liveDisplayObjects(), objects);
    }
}
