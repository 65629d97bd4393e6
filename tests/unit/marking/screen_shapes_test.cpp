// The marking levels on every screen shape: where the tables' places leave a piece off the screen
// or on a control (a low 20:9 or 21:9 screen, a narrow 5:4 one), the cluster moves into the room
// as a whole; where they fit, nothing moves. Taps still reach the pieces of a moved cluster.
#include "tests/unit/marking/screen_shapes.h"

using namespace pebble;
using namespace pebble::screen_shapes;

namespace {
const std::vector<std::string> markingLevels = {"game1-2", "game4-2", "game1-3", "game2-1", "game1-5", "game2-3",
                                                "game3-5", "game5-1", "game6-1", "game6-3", "game6-5"};
}  // namespace

TEST_F(ScreenShapes, MarkingLevelsLieWholeAndClearOfTheControlsOnEveryShape) {
    for (auto screen : fitting) walk(screen, markingLevels, expectWholeAndClear);
    for (auto screen : odd) walk(screen, markingLevels, expectWholeAndClear);
}

TEST_F(ScreenShapes, MarkingLevelsKeepTheirPlacesWhereTheyFit) {
    for (auto screen : fitting) walk(screen, markingLevels, expectNothingMoved);
}

// A moved and scaled cluster still takes its taps where the child sees its pieces: game3-5's
// balloons on 21:9 pair by their counts and solve the puzzle.
TEST_F(ScreenShapes, APairedPuzzleIsSolvedThroughTheFitOnAWideScreen) {
    const ContentArea a = contentAreaFor(1280, 540);
    Runtime rt{Options{}, a};
    setRuntime(&rt);
    {
        Context context{rt, nullptr};
        rt.scenes.registerScene("gamemenu", [] { return std::make_unique<Scene>(); });
        registerLevelScenes(rt, context);
        rt.scenes.gotoScene("game3-5");
        rt.loop.advanceBy(2000);
        Built b;
        collect(*rt.scenes.find("game3-5")->view(), false, b);
        std::vector<const Piece*> cards;
        for (const Piece& p : b.pieces)
            if (p.name == "pairCard") cards.push_back(&p);
        ASSERT_EQ(cards.size(), 8u);
        EXPECT_LT(cards[0]->box.height(), 112) << "the balloons are scaled to the room";
        auto tap = [&](const Piece* p) {
            double x = (p->box.xMin + p->box.xMax) / 2, y = (p->box.yMin + p->box.yMax) / 2;
            rt.stage.touch(TouchPhase::Began, x, y);
            rt.stage.touch(TouchPhase::Ended, x, y);
        };
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t k = 4; k < 8; ++k)
                if (cards[i]->object->field("count") == cards[k]->object->field("count")) {
                    tap(cards[i]);
                    tap(cards[k]);
                }
        for (const Piece* c : cards) EXPECT_EQ(c->object->alpha, 0) << "every pair found";
        rt.scenes.scope().cancelAll();
        rt.appScope.cancelAll();
    }
    setRuntime(nullptr);
}
