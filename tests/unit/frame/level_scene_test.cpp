// A kind of level set into the frame, in process: the order of the view, the question once the
// level is on screen, the puzzle loop across a solve, and nothing built or touched after removal.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "game/frame/level_scenes.h"
#include "game/frame/level_table.h"
#include "game/level_kinds.h"
#include "tests/unit/shell/heard_feedback.h"
#include "runtime/runtime.h"

using namespace pebble;

namespace {

// Gives every picture the size 100 by 100 and every text a square of its font size, so the layout
// in these tests depends on no image or font files.
class FixedMedia : public Media {
public:
    std::optional<std::pair<double, double>> imageSize(const std::string&, Folder) override {
        return std::make_pair(100.0, 100.0);
    }
    std::pair<double, double> textSize(const std::string&, const TextStyle& s) override { return {s.size, s.size}; }
};

// A kind with one fixed answer object and two pictures a puzzle that pop in after 300 and 600 ms.
class ProbeLevel : public LevelScene {
public:
    using LevelScene::LevelScene;
    // Filled with the entry number of each puzzle in the order built, so its size counts the
    // builds and its last value names the puzzle on screen.
    std::vector<int> built;
    std::shared_ptr<std::vector<int>> builtLog = std::make_shared<std::vector<int>>();  // outlives the scene
    std::vector<std::shared_ptr<Rect>> pieces;
    std::shared_ptr<Rect> slider, fixed;
    int answers = 0;
    // Stands in for a right answer: answers close at once and the next puzzle is built 500 ms
    // later.
    void solve() { solvedPuzzle(500); }
    PuzzleLoop& loop() { return puzzle(); }
    int entryOf(const std::vector<int>& table) { return entry(table); }

protected:
    void makeFixedObjects() override {
        // Placed in view() and not in layer(), so it outlives the change of puzzle. It covers x
        // 215 to 265 and y 190 to 210, clear of the pieces, so a tap at (240, 200) reaches it.
        fixed = newRect(view(), 240, 200, 50, 20);
        fixed->setField("name", "fixed");
        onAnswerTap(*fixed, [this] { ++answers; });
    }
    void generateLevel() override {
        // Drops the probe's own references to the puzzle before. A test that wants to watch the
        // old pieces has to copy the vector first.
        pieces.clear();
        built.push_back(puzzle().takeEntry());
        builtLog->push_back(built.back());
        for (double delay : {300.0, 600.0}) {
            // The delay also sets the place: 300 gives x 200 and 600 gives x 300, so the two
            // pictures do not overlap.
            auto r = newRect(layer(), 100 + delay / 3, 150, 40, 40);
            r->setField("name", "piece");
            popIn(r, delay);
            pieces.push_back(r);
        }
        slider = newRect(layer(), 0, 0, 40, 40);
        slider->setField("name", "piece");
        // The position (0, 0) given at creation is replaced by the slide: the object waits above
        // the top edge and comes to rest at (300, 200). It carries the name "piece" too, which is
        // why a puzzle shows up as three pieces in viewOrder.
        slideIn({{slider, 300, 200, SlideEdge::Top}}, SlideGroup::Frame);
    }
    void buildOpening() override { newRect(view(), 240, 150, 30, 30)->setField("name", "opening"); }
};

class LevelSceneTest : public ::testing::Test {
protected:
    // The declaration order matters. Members are destroyed in reverse, so the media outlives the
    // runtime that points to it, and shell_ is built from a finished rt_. questions is a reference
    // into shell_ and must come after it.
    FixedMedia media_;
    Runtime rt_{Options{}, ContentArea{480, 270}};
    HeardContext shell_{rt_};
    std::vector<std::pair<std::string, bool>>& questions = shell_.ears.questions;

    void SetUp() override {
        rt_.media = &media_;
        rt_.scenes.registerScene("gamemenu", [] { return std::make_unique<Scene>(); });
        for (const auto& l : levelTable()) {
            // A pointer to the table row, captured by value: the factory runs long after the loop
            // variable is gone.
            const LevelInfo* info = &l;
            rt_.scenes.registerScene(l.name, [this, info]() -> std::unique_ptr<Scene> {
                return std::make_unique<ProbeLevel>(*info, shell_.context);
            });
        }
    }
    void TearDown() override {
        // Empties both scopes while the members that pending callbacks may refer to are still
        // alive. The scenes' timers and the application's are kept apart, so both need cancelling.
        rt_.scenes.scope().cancelAll();
        rt_.appScope.cancelAll();
    }
    void advance(double ms) { rt_.loop.advanceBy(ms); }
    ProbeLevel* level(const std::string& name) { return static_cast<ProbeLevel*>(rt_.scenes.find(name)); }
    // What the view paints, bottom first; groups show only their children, as in the driver's tree.
    std::vector<std::string> viewOrder(const std::string& name) {
        std::vector<std::string> out;
        // Groups are looked into before anything else is tried and add no entry of their own.
        // Whatever is neither a group nor an image must carry a "name" field, hence the setField
        // calls in the probes. Alpha is not looked at, so pieces still hidden by a pop-in are
        // listed.
        std::function<void(const Group&)> walk = [&](const Group& g) {
            for (auto& c : g.children()) {
                if (auto* group = dynamic_cast<Group*>(c.get()))
                    walk(*group);
                else if (auto* img = dynamic_cast<Image*>(c.get()))
                    out.push_back(img->path);
                else
                    out.push_back(c->field("name").get<std::string>());
            }
        };
        walk(*rt_.scenes.find(name)->view());
        return out;
    }
    // Takes separate places for touch and release, and lets no time pass on the loop between them.
    void press(double x, double y, double releaseX, double releaseY) {
        rt_.stage.touch(TouchPhase::Began, x, y);
        rt_.stage.touch(TouchPhase::Ended, releaseX, releaseY);
    }
};

const std::vector<std::string> header = {"main/button/home.png", "main/button/home2.png",
                                         "main/button/replaysound.png", "main/button/replaysound2.png"};

std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

TEST_F(LevelSceneTest, CreatePutsTheViewTogetherInTheFramesOrderWithItsDeviations) {
    const std::vector<std::string> arrows = {"main/mainmenu/arrow.png", "main/mainmenu/arrow.png"};
    struct Case {
        std::string level;
        std::vector<std::string> want;
    } cases[] = {
        {"game1-3", join({{"background/a3.jpg"}, header, {"fixed", "piece", "piece", "piece"}, arrows})},
        {"game1-4", join({{"background/a4.jpg"}, header, {"fixed"}, arrows, {"piece", "piece", "piece"}})},
        {"game1-2", join({{"background/game1.jpg"}, header, {"fixed"}, arrows, {"piece", "piece", "piece"}})},
        {"game1-1", join({{"background/a2.jpg"}, header, {"fixed", "opening"}, arrows})},
    };
    // At 10 ms the pieces are built but still waiting. In game1-3 the arrows are painted over
    // them, in game1-4 and game1-2 under them, and game1-1 shows its opening with no puzzle taken
    // yet. Removing the scene keeps each case separate.
    for (const auto& c : cases) {
        rt_.scenes.gotoScene(c.level);
        advance(10);
        EXPECT_EQ(viewOrder(c.level), c.want) << c.level;
        EXPECT_EQ(level(c.level)->built.size(), c.level == "game1-1" ? 0u : 1u) << c.level;
        rt_.scenes.removeScene(c.level);
    }
}

TEST_F(LevelSceneTest, TheQuestionComesQuietlyASecondAfterTheLevelIsOnScreenAndNeverAfterItIsLeft) {
    rt_.scenes.gotoScene("game2-3", SceneChange{Effect::Fade, 200});
    // The second is counted from the end of the 200 ms fade, not from gotoScene: silence at 1199
    // ms, the question at 1200.
    advance(200 + 999);
    EXPECT_TRUE(questions.empty());
    advance(1);
    EXPECT_EQ(questions, (std::vector<std::pair<std::string, bool>>{{"game2-3", true}}));
    EXPECT_EQ(shell_.context.navigation().prevScene, "gamemenu");
    // The replay button acts on release, even far off the button, and not quietly.
    questions.clear();
    rt_.stage.touch(TouchPhase::Began, 28, 28);
    EXPECT_TRUE(questions.empty());
    rt_.stage.touch(TouchPhase::Moved, 400, 250);
    rt_.stage.touch(TouchPhase::Cancelled, 400, 250);
    EXPECT_EQ(questions, (std::vector<std::pair<std::string, bool>>{{"game2-3", false}}));
    // Left by its next arrow within the wait: the next level asks, this one never does.
    questions.clear();
    rt_.scenes.gotoScene("gamemenu");
    rt_.scenes.gotoScene("game2-3");
    // The question of game2-3 would be due 600 ms after the arrow is tapped. The 2500 ms that
    // follow cover that moment as well as the whole wait of game2-4.
    advance(400);
    rt_.stage.tap(450, 135);
    advance(500 + 2000);
    EXPECT_EQ(questions, (std::vector<std::pair<std::string, bool>>{{"game2-4", true}}));
}

TEST_F(LevelSceneTest, ALevelLeftByItsHomeButtonDuringAPopInWaitBuildsAndTouchesNothingAfterwards) {
    rt_.scenes.gotoScene("game3-6");
    advance(100);
    // Copied shared pointers keep the objects alive after the scene is removed, so the test can
    // still see whether a late timer touched them.
    auto pieces = level("game3-6")->pieces;
    ASSERT_EQ(pieces.size(), 2u);
    auto slider = level("game3-6")->slider;
    EXPECT_EQ(slider->y, -40);  // above the top edge, waiting
    // At 100 ms everything is still pending: pop-ins at 300 and 600, the slide at 800, the
    // question at 1000. The 3000 ms below pass all of these.
    press(452, 28, 452, 28);
    EXPECT_EQ(rt_.scenes.current(), "gamemenu");
    EXPECT_FALSE(rt_.scenes.isLoaded("game3-6"));
    advance(3000);
    for (auto& p : pieces) {
        EXPECT_EQ(p->alpha, 0);  // hidden by the pop-in, never shown
        EXPECT_EQ(p->xScale, 1);
    }
    EXPECT_EQ(slider->y, -40);
    EXPECT_EQ(rt_.appScope.liveTimers(), 0u);  // no question left pending either
    EXPECT_TRUE(questions.empty());
}

TEST_F(LevelSceneTest, ASolvedPuzzleIsFollowedByAnotherEntryAndTheNextArrowDuringTheWaitEndsIt) {
    rt_.scenes.gotoScene("game6-2");
    advance(1000);
    ProbeLevel* l = level("game6-2");
    ASSERT_EQ(l->built, (std::vector<int>{1}));
    EXPECT_GT(l->slider->y, 0);  // on its way down since 800 ms (it overshoots a little)
    advance(300);
    EXPECT_EQ(l->slider->x, 300);
    EXPECT_EQ(l->slider->y, 200);
    l->solve();
    EXPECT_FALSE(l->loop().answersOpen());
    advance(500);
    ASSERT_EQ(l->built.size(), 2u);
    EXPECT_NE(l->built[1], 1);
    EXPECT_TRUE(l->loop().answersOpen());
    // Solved again, and the next arrow within the wait: the level goes, nothing more is built.
    l->solve();
    // Taken before the tap because the arrow destroys the scene, after which l may not be used;
    // the shared log can still be read.
    auto log = l->builtLog;
    rt_.stage.tap(450, 135);
    EXPECT_FALSE(rt_.scenes.isLoaded("game6-2"));
    advance(2000);
    EXPECT_EQ(log->size(), 2u);
}

TEST_F(LevelSceneTest, TheNextPuzzleDropsThePuzzleBeforeWholeAndAnswersAreHeardOnlyWhileOpen) {
    rt_.scenes.gotoScene("game6-2");
    advance(10);
    ProbeLevel* l = level("game6-2");
    // Solving at 10 ms puts the next build at 510. The first picture's pop-in, due at 300, still
    // starts before that, so the checks below look at the second, due at 600, and at the slider,
    // due at 800.
    auto oldPieces = l->pieces;
    auto oldSlider = l->slider;
    rt_.stage.tap(240, 200);
    EXPECT_EQ(l->answers, 1);
    // Solved before its pop-ins and its slide: the next build takes them away unplayed.
    l->solve();
    rt_.stage.tap(240, 200);
    EXPECT_EQ(l->answers, 1) << "silent once solved";
    advance(500);
    ASSERT_EQ(l->built.size(), 2u);
    advance(1000);
    Group* view = rt_.scenes.find("game6-2")->view();
    for (auto& p : oldPieces) {
        // Climbs from the old piece to the topmost group. The old layer may still hold its pieces,
        // but no ancestor may be the view.
        for (Group* g = p->parent(); g; g = g->parent()) EXPECT_NE(g, view) << "the old layer is out of the view";
    }
    EXPECT_EQ(oldPieces[1]->alpha, 0) << "its pop-in never ran";
    EXPECT_EQ(oldPieces[1]->xScale, 1);
    EXPECT_EQ(oldSlider->y, -40) << "its slide never ran";
    // The new layer is added on top of the arrows, so from the second puzzle on the pieces come
    // last, although this level paints its first puzzle under the arrows.
    EXPECT_EQ(viewOrder("game6-2"), join({{"background/a4.jpg"}, header, {"fixed"},
                                          {"main/mainmenu/arrow.png", "main/mainmenu/arrow.png"},
                                          {"piece", "piece", "piece"}}));
    rt_.stage.tap(240, 200);
    EXPECT_EQ(l->answers, 2) << "heard again in the new puzzle";
}

TEST_F(LevelSceneTest, AnEntryOutsideItsTableOrATableThatDriftedFromItsRowFailsLoudly) {
    rt_.scenes.gotoScene("game6-2");  // a table of 4
    ProbeLevel* l = level("game6-2");
    int next = l->loop().puzzleIndex();
    // Entries count from 1: with puzzleIndex 3 the table yields 30, its third value.
    EXPECT_EQ(l->entryOf({10, 20, 30, 40}), next * 10);
    EXPECT_EQ(l->entryNumber(), next);
    // The table must have exactly as many rows as the level's tableSize, 4 here. One row short and
    // one too many both throw, even if the current index would fit.
    EXPECT_THROW(l->entryOf({10, 20, 30}), std::logic_error);
    EXPECT_THROW(l->entryOf({10, 20, 30, 40, 50}), std::logic_error);
}

TEST_F(LevelSceneTest, ALevelLeftLoadedKeepsItsPuzzleAndItsIndexAndOneRemovedStartsAfresh) {
    rt_.scenes.gotoScene("game3-3");
    advance(100);
    ProbeLevel* first = level("game3-3");
    EXPECT_EQ(first->built, (std::vector<int>{8}));
    int stored = first->loop().puzzleIndex();
    first->solve();
    rt_.scenes.gotoScene("gamemenu", SceneChange{Effect::Fade, 200});  // as the back key leaves it
    advance(1000);
    // The build due 500 ms after solve() happened although the menu was on screen: changing scene
    // does not cancel a loaded level's timers, removing it does.
    ASSERT_EQ(first->built.size(), 2u);  // its pending work ran on while away
    EXPECT_EQ(first->built[1], stored);
    questions.clear();
    rt_.scenes.gotoScene("game3-3");
    advance(1000);
    EXPECT_EQ(level("game3-3"), first);
    EXPECT_EQ(first->built.size(), 2u);  // create did not run again
    EXPECT_EQ(questions.size(), 1u);     // but the question is asked again
    // Removing a level left loaded does not take the question of the level now on screen.
    rt_.scenes.gotoScene("game3-4");
    questions.clear();
    rt_.scenes.removeScene("game3-3");
    advance(1000);
    EXPECT_EQ(questions, (std::vector<std::pair<std::string, bool>>{{"game3-4", true}}));
    rt_.scenes.gotoScene("game3-3");
    // Entry 8 is where this level starts, so a list holding just 8 shows a new scene and not the
    // old one with its two builds.
    EXPECT_EQ(level("game3-3")->built, (std::vector<int>{8}));
}

TEST(LevelKinds, AKindPlugsInWithTheContextAndALevelWithoutOneStopsTheStart) {
    FixedMedia media;
    Runtime r{Options{}, ContentArea{480, 270}};
    r.media = &media;
    HeardContext shell(r);
    LevelKinds kinds = gameLevelKinds();
    // Adding a kind again replaces its maker, here with none. Registration then throws before any
    // scene is opened, and succeeds on the same runtime once a maker is given.
    kinds.add("barSumGame", nullptr);
    EXPECT_THROW(registerLevelScenes(r, shell.context, kinds), std::logic_error);
    int made = 0;
    kinds.add("barSumGame", [&](const LevelInfo& info, Context& context) {
        ++made;
        return std::make_unique<ProbeLevel>(info, context);
    });
    registerLevelScenes(r, shell.context, kinds);
    r.scenes.gotoScene("game6-5");
    EXPECT_EQ(made, 1);
    auto* probe = dynamic_cast<ProbeLevel*>(r.scenes.find("game6-5"));
    ASSERT_NE(probe, nullptr);
    // Compares addresses: the scene must work on the shell's own context, not on a copy.
    EXPECT_EQ(&probe->ctx(), &shell.context);
    r.scenes.gotoScene("game6-3");
    EXPECT_EQ(dynamic_cast<ProbeLevel*>(r.scenes.find("game6-3")), nullptr);
    EXPECT_NE(dynamic_cast<LevelScene*>(r.scenes.find("game6-3")), nullptr);
    r.scenes.scope().cancelAll();
    r.appScope.cancelAll();
}

namespace {

// A kind whose row of pieces (x 70 to 410 at rest) lies clear of the arrows on a 480-unit-wide
// screen and is wider than the room between them on a 400-unit-wide one; its last piece slides in
// from the top.
class RowProbe : public LevelScene {
public:
    using LevelScene::LevelScene;
    std::vector<std::shared_ptr<Rect>> pieces;
    RoomFit fit;
    int taps = 0;
    std::vector<Bounds> controls() const { return controlBoxes(); }

protected:
    void generateLevel() override {
        std::vector<Bounds> rest;
        // Gives five pieces, at x 90, 165, 240, 315 and 390.
        for (double x = 90; x <= 390; x += 75) {
            auto r = newRect(layer(), x, 200, 40, 40);
            r->setField("name", "piece");
            pieces.push_back(r);
            if (pieces.size() == 2) onAnswerTap(*r, [this] { ++taps; });
            rest.push_back(r->boundsInParent());
        }
        // The boxes are measured and the layer fitted while all pieces stand at rest. After
        // slideIn the last one waits off screen, and its box would no longer describe the row.
        fit = placeInRoom(rest, {layer()});
        slideIn({{pieces.back(), 390, 200, SlideEdge::Top}}, SlideGroup::Frame);
    }
};

}  // namespace

TEST(LevelSceneRoom, ARowOnAControlIsFittedAsAWholeAndStillSlidesInFromBeyondTheScreen) {
    FixedMedia media;
    struct Case {
        ContentArea area;
        bool moves;
    } cases[] = {{{480, 270}, false}, {{400, 320}, true}};
    for (const auto& c : cases) {
        Runtime rt{Options{}, c.area};
        rt.media = &media;
        HeardContext shell{rt};
        const LevelInfo* info = findLevel("game1-3");
        rt.scenes.registerScene(info->name, [&shell, info]() -> std::unique_ptr<Scene> {
            return std::make_unique<RowProbe>(*info, shell.context);
        });
        rt.scenes.gotoScene(info->name);
        rt.loop.advanceBy(10);
        auto* l = static_cast<RowProbe*>(rt.scenes.find(info->name));
        const std::string at = std::to_string(c.area.width) + "x" + std::to_string(c.area.height);
        EXPECT_EQ(l->fit.moves(), c.moves) << at;
        // contentBounds takes in the fitting of the layer, boundsInParent does not. A start place
        // worked out for an unmoved layer could leave the piece showing on the narrower screen.
        const Bounds waiting = *l->pieces.back()->contentBounds();
        EXPECT_LE(waiting.yMax, 0) << at << ": beyond the top edge while it waits";
        // Well past the end of the slide, so the last piece is measured at its final place.
        rt.loop.advanceBy(2000);
        std::vector<Bounds> shown;
        for (auto& p : l->pieces) shown.push_back(*p->contentBounds());
        EXPECT_TRUE(clearOfControls(shown, c.area.width, c.area.height, l->controls())) << at;
        if (!c.moves) {
            EXPECT_DOUBLE_EQ(shown.front().xMin, 70) << at << ": the numbers kept";
        }
        // A tap where a piece shows reaches it.
        const Bounds& b = shown[1];
        // The tap goes to where the second piece is now shown, not to its original (165, 200), so
        // touches have to follow the fitting too.
        rt.stage.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        EXPECT_EQ(l->taps, 1) << at;
        rt.scenes.scope().cancelAll();
        rt.appScope.cancelAll();
    }
}
