// The train in process: its colours and patterns, the opening show's timing, painting with and
// without a selection, a wrong train whitened at once, a right train's hold and the cycle of
// patterns, and 200 trains painted by a child who also paints at random.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/frame/level_scenes.h"
#include "game/frame/tints.h"
#include "game/level_kinds.h"
#include "game/puzzles/train_coloring_game.h"
#include "tests/unit/display/objects_named.h"
#include "tests/unit/shell/heard_feedback.h"
#include "runtime/runtime.h"

using namespace pebble;

namespace {

// Gives the train's pictures fixed sizes, so that wagons and pots lie at the same places on every
// run; a picture not named here gets 100 by 90.
class TrainMedia : public Media {
public:
    std::optional<std::pair<double, double>> imageSize(const std::string& path, Folder) override {
        if (path == "game/1-1/train.png") return std::make_pair(200.0, 170.0);
        if (path == "game/1-1/rect.png") return std::make_pair(155.0, 100.0);
        if (path == "game/1-1/charkh.png") return std::make_pair(233.0, 70.0);
        if (path == "game/1-1/mile.png") return std::make_pair(60.0, 25.0);
        if (path == "game/1-1/color_helper.png") return std::make_pair(75.0, 75.0);
        if (path == "game/1-1/color.png") return std::make_pair(110.0, 110.0);
        return std::make_pair(100.0, 90.0);
    }
    std::pair<double, double> textSize(const std::string&, const TextStyle& s) override { return {s.size, s.size}; }
};

// A pattern holds C strings, and comparing those would compare pointers. As std::string the names
// are compared by their text.
std::vector<std::string> patternOf(const TrainPattern& p) { return {p.begin(), p.end()}; }

// As with the pattern rows, the order of the members counts: media_ and rt_ come before shell_,
// which is built on the runtime.
class Train : public ::testing::Test {
protected:
    TrainMedia media_;
    Runtime rt_{Options{}, ContentArea{480, 270}};
    HeardContext shell_{rt_};
    LevelKinds kinds_ = gameLevelKinds();
    std::vector<std::string>& heard = shell_.ears.heard;

    void SetUp() override {
        rt_.media = &media_;
        rt_.scenes.registerScene("gamemenu", [] { return std::make_unique<Scene>(); });
        registerLevelScenes(rt_, shell_.context, kinds_);
    }
    void TearDown() override {
        rt_.scenes.scope().cancelAll();
        rt_.appScope.cancelAll();
    }
    TrainColoringGame& enter() {
        rt_.scenes.gotoScene("game1-1");
        auto* g = dynamic_cast<TrainColoringGame*>(rt_.scenes.find("game1-1"));
        EXPECT_NE(g, nullptr);
        return *g;
    }
    void advance(double ms) { rt_.loop.advanceBy(ms); }
    void tapAt(double x, double y) {
        rt_.stage.touch(TouchPhase::Began, x, y);
        rt_.stage.touch(TouchPhase::Ended, x, y);
    }
    // Searches the scene's view afresh on each call. The tests lean on the order of the result:
    // wagon 1 and the first swatch come first.
    std::vector<DisplayObject*> named(const std::string& name) {
        return objectsNamed(*rt_.scenes.find("game1-1")->view(), name);
    }
    // A pot is known by the colour name in its type field, so the tests do not depend on where it
    // lies; null when no pot has that colour.
    DisplayObject* pot(const std::string& colour) {
        for (auto* p : named("pot"))
            if (p->field("type") == colour) return p;
        return nullptr;
    }
    // Wagon ids run from 1, the list from 0. A missing wagon makes at() throw rather than reading
    // past the end.
    void tapWagon(int id) {
        auto* w = named("wagon").at(static_cast<std::size_t>(id - 1));
        // A wagon's own x and y are relative to what it hangs in, so the tap uses the shift of its
        // world transform, e and f.
        auto t = w->worldTransform();
        tapAt(t.e, t.f);  // its centre on screen, wherever the train stands
    }
    // Selects and paints without letting time pass. Both taps go through the stage, so when the
    // game takes no input this does nothing, and some tests count on that.
    void paint(const std::string& colour, int wagon) {
        auto* p = pot(colour);
        ASSERT_NE(p, nullptr) << colour;
        tapAt(p->x, p->y);
        tapWagon(wagon);
    }
    // Reads the fill that is really shown, not the colour name stored in the wagon's fields.
    Color wagonFill(int id) { return named("wagon").at(static_cast<std::size_t>(id - 1))->fill; }
};

}  // namespace

TEST(TrainTable, EveryPatternCanBePaintedFromThePots) {
    std::set<std::string> pots(trainPots().begin(), trainPots().end());
    // Counted in a set, so the eight pots must also differ from one another.
    EXPECT_EQ(pots.size(), 8u);
    for (const auto& name : pots) EXPECT_TRUE(trainColour(name).has_value()) << name;
    EXPECT_EQ(trainColour("brown"), (Color{0.8, 0.3, 0.05}));
    EXPECT_EQ(trainColour("orange"), (Color{1, 0.4, 0}));
    EXPECT_EQ(trainColour("pink"), (Color{1, 0, 1}));
    // The opening pattern is kept apart from the cycle, so it has to be added by hand to be
    // checked with the rest.
    std::vector<TrainPattern> all = {firstTrainPattern()};
    for (const auto& p : trainPatternCycle()) all.push_back(p);
    for (const auto& p : all)
        for (const char* c : p) EXPECT_TRUE(pots.count(c)) << c;
    EXPECT_EQ(patternOf(firstTrainPattern()), (std::vector<std::string>{"black", "yellow", "blue", "green"}));
    EXPECT_EQ(patternOf(trainPatternCycle()[0]), (std::vector<std::string>{"pink", "blue", "red", "orange"}));
    EXPECT_EQ(patternOf(trainPatternCycle()[1]), (std::vector<std::string>{"green", "red", "brown", "yellow"}));
    EXPECT_EQ(patternOf(trainPatternCycle()[2]), (std::vector<std::string>{"orange", "black", "pink", "blue"}));
    EXPECT_FALSE(trainColour("purple").has_value());
}

TEST_F(Train, NothingCanBeSelectedUntilThePotsBeginToShow) {
    auto& g = enter();
    EXPECT_EQ(patternOf(g.pattern()), patternOf(firstTrainPattern()));
    // The swatches already carry the first pattern, unseen.
    auto swatches = named("swatch");
    ASSERT_EQ(swatches.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(swatches[k]->field("color"), g.pattern()[k]);
        EXPECT_EQ(swatches[k]->fill, *trainColour(g.pattern()[k]));
        EXPECT_EQ(swatches[k]->alpha, 0);
    }
    // Ten milliseconds short of 4000: the pots already have their places and can be hit, but must
    // not answer yet.
    advance(3990);
    for (auto* p : named("pot")) tapAt(p->x, p->y);
    tapWagon(1);
    EXPECT_EQ(wagonFill(1), noTint);
    EXPECT_TRUE(heard.empty());
    advance(50);  // the train has arrived; the red pot begins to show, the blue one not yet
    EXPECT_GT(pot("red")->alpha, 0);
    EXPECT_EQ(pot("blue")->alpha, 0);
    // Each pot opens on its own. The blue one is still at alpha 0, so a tap on it must neither
    // sound nor select.
    tapAt(pot("blue")->x, pot("blue")->y);
    EXPECT_TRUE(heard.empty());
    paint("red", 1);
    // One sound in all: the early taps and the blue pot gave none, and painting the wagon is
    // silent.
    EXPECT_EQ(heard, (std::vector<std::string>{"sfx_select"}));
    EXPECT_EQ(wagonFill(1), *trainColour("red"));
    // 400 ms for each of the eight pots, so that the last one is fully shown.
    advance(8 * 400);
    EXPECT_NEAR(pot("orange")->alpha, 1, 1e-9);
}

TEST_F(Train, PaintingFollowsTheLastSelectionAndNeedsANewOneEachTime) {
    enter();
    advance(8000);
    // No selection: nothing.
    tapWagon(2);
    EXPECT_EQ(wagonFill(2), noTint);
    // Two selections: the second paints.
    tapAt(pot("red")->x, pot("red")->y);
    paint("yellow", 2);
    EXPECT_EQ(wagonFill(2), *trainColour("yellow"));
    // The colour is used up by one wagon.
    tapWagon(3);
    // Still white, because painting wagon 2 used the yellow up; a selection that stayed would have
    // coloured this wagon too.
    EXPECT_EQ(wagonFill(3), noTint);
    // Painting again replaces the wagon's colour and judges nothing.
    paint("green", 2);
    paint("yellow", 2);
    EXPECT_EQ(named("wagon")[1]->field("color"), "yellow");
    // Only wagon 2 has been painted so far. The train is judged when all four wagons have a
    // colour, so there can be no verdict yet.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "warning"), 0);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "praise"), 0);
}

TEST_F(Train, AWrongTrainTurnsWhiteAtOnceAndTheRightOneHoldsItsColours) {
    auto& g = enter();
    advance(8000);
    // Three right and one wrong.
    paint("black", 1);
    paint("yellow", 2);
    paint("blue", 3);
    // Cleared before the fourth wagon, so that only the selection and the verdict it leads to are
    // left to compare.
    heard.clear();
    paint("red", 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"sfx_select", "warning"}));
    // The three right wagons lose their colours as well. No time has been advanced since the last
    // tap, so the whitening belongs to the verdict itself and waits for no timer.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(wagonFill(k), noTint) << k;
    EXPECT_EQ(patternOf(g.pattern()), patternOf(firstTrainPattern()));
    // Painting goes on at once.
    heard.clear();
    paint("black", 1);
    paint("yellow", 2);
    paint("blue", 3);
    paint("green", 4);
    // Only the last sound is looked at, since the four selections come before it.
    EXPECT_EQ(heard.back(), "praise");
    EXPECT_EQ(wagonFill(4), *trainColour("green")) << "the fourth colour shows for the hold";
    // Taps during the hold do nothing.
    heard.clear();
    // Neither half may work during the hold: the pot gives no sound, and the wagon keeps its
    // black.
    paint("red", 1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(wagonFill(1), *trainColour("black"));
    // 499 ms and then 1 ms again fix the hold at exactly 500, with the pattern changing on the
    // last one.
    advance(499);
    EXPECT_EQ(patternOf(g.pattern()), patternOf(firstTrainPattern()));
    advance(1);
    EXPECT_EQ(patternOf(g.pattern()), patternOf(trainPatternCycle()[0]));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(wagonFill(k), noTint) << k;
    auto swatches = named("swatch");
    // The swatches must be recoloured along with the pattern; otherwise the child would copy the
    // old train and be judged by the new one.
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(swatches[k]->fill, *trainColour(g.pattern()[k]));
    // Nothing selected came through the hold.
    tapWagon(1);
    // A red selected during the hold would show up here, on the first wagon tapped afterwards.
    EXPECT_EQ(wagonFill(1), noTint);
}

TEST_F(Train, TwoHundredTrainsRunThroughTheCycleThenNothingIsLeft) {
    rt_.scenes.gotoScene("gamemenu");
    advance(100);
    // Taken with the menu settled and before the level is entered, so the same figures must come
    // back once the level is gone.
    std::size_t timers = liveScopeTimers(), tweens = liveScopeTweens(), objects = liveDisplayObjects();
    auto& g = enter();
    advance(8000);
    std::mt19937 child(5);
    const auto& pots = trainPots();
    int wrongs = 0, praised = 0;
    std::vector<std::string> firstPatterns;
    for (int train = 0; train < 200; ++train) {
        // The first colour is enough to tell the four patterns apart: black, pink, green and
        // orange.
        if (train < 4) firstPatterns.push_back(g.pattern()[0]);
        // Some stray paint, which may complete a train wrong (or right by luck).
        for (int k = std::uniform_int_distribution<int>(0, 5)(child); k > 0; --k)
            paint(pots[std::uniform_int_distribution<std::size_t>(0, 7)(child)],
                  std::uniform_int_distribution<int>(1, 4)(child));
        // The list was emptied at the end of the last train, so these counts cover just the strays
        // of this one.
        wrongs += static_cast<int>(std::count(heard.begin(), heard.end(), "warning"));
        // If the strays were right by luck, this is 1 and the painting below is skipped;
        // repainting would do nothing during the hold anyway.
        praised = static_cast<int>(std::count(heard.begin(), heard.end(), "praise"));
        // The first right paint may complete a train the strays painted wrong: then once more.
        for (int attempt = 0; attempt < 2 && praised == 0; ++attempt) {
            for (int k = 1; k <= 4; ++k) {
                // Emptied before each wagon, so a verdict found below belongs to this very paint
                // and is not counted twice.
                heard.clear();
                paint(g.pattern()[static_cast<std::size_t>(k - 1)], k);
                if (std::count(heard.begin(), heard.end(), "warning")) {
                    ++wrongs;
                    // The train is white again, so going on with the next wagon would leave the
                    // earlier ones unpainted. If strays had coloured wagons 2 to 4 wrongly,
                    // painting wagon 1 right ends here, and the second attempt starts over at 1.
                    break;
                }
                if (std::count(heard.begin(), heard.end(), "praise")) {
                    praised = 1;
                    break;
                }
            }
        }
        // After a wrong verdict the train is bare, and painting the four pattern colours in order
        // must succeed. Stopping at the first failure keeps the later trains from failing in its
        // wake.
        ASSERT_EQ(praised, 1) << "train " << train + 1;
        praised = 0;
        heard.clear();
        // Lets the hold run out, so the next train starts with the new pattern and white wagons.
        advance(500);
    }
    // First, A, B, C: the first pattern never comes back.
    EXPECT_EQ(firstPatterns, (std::vector<std::string>{"black", "pink", "green", "orange"}));
    std::cout << "200 trains, " << wrongs << " judged wrong first\n";
    rt_.scenes.gotoScene("gamemenu");
    // Removed only after the menu has taken over; the second that follows lets pending work end
    // before the counts are compared.
    rt_.scenes.removeScene("game1-1");
    advance(1000);
    EXPECT_EQ(liveScopeTimers(), timers);
    EXPECT_EQ(liveScopeTweens(), tweens);
    EXPECT_EQ(liveDisplayObjects(), objects);
}
