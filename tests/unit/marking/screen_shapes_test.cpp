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

namespace {
// One level on a 21:9 screen with its entrances over; `body` gets its pieces and a tap.
void onWideScreen(Media& media, const std::string& level,
                  const std::function<void(Runtime&, const std::function<void(const DisplayObject&)>&)>& body) {
    Runtime rt{Options{}, contentAreaFor(1280, 540)};
    rt.media = &media;
    {
        Context context{rt, nullptr};
        rt.scenes.registerScene("gamemenu", [] { return std::make_unique<Scene>(); });
        const LevelKinds kinds = gameLevelKinds();
        registerLevelScenes(rt, context, kinds);
        rt.scenes.gotoScene(level);
        rt.loop.advanceBy(2000);
        auto tap = [&rt](const DisplayObject& o) {
            auto b = *o.contentBounds();
            double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
            rt.stage.touch(TouchPhase::Began, x, y);
            rt.stage.touch(TouchPhase::Ended, x, y);
        };
        body(rt, tap);
        rt.scenes.scope().cancelAll();
        rt.appScope.cancelAll();
    }
}

std::vector<const DisplayObject*> named(Runtime& rt, const std::string& level, const std::string& name) {
    Built b;
    collect(*rt.scenes.find(level)->view(), false, b);
    std::vector<const DisplayObject*> out;
    for (const Piece& p : b.pieces)
        if (p.name == name) out.push_back(p.object);
    return out;
}
}  // namespace

// A moved and scaled cluster still takes its taps where the child sees its pieces: game3-5's
// balloons on 21:9 pair by their counts and solve the puzzle.
TEST_F(ScreenShapes, APairedPuzzleIsSolvedThroughTheFitOnAWideScreen) {
    onWideScreen(media_, "game3-5", [](Runtime& rt, const auto& tap) {
        auto cards = named(rt, "game3-5", "pairCard");
        ASSERT_EQ(cards.size(), 8u);
        EXPECT_LT(cards[0]->contentBounds()->height(), 112) << "the balloons are scaled to the room";
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t k = 4; k < 8; ++k)
                if (cards[i]->field("count") == cards[k]->field("count")) {
                    tap(*cards[i]);
                    tap(*cards[k]);
                }
        for (const DisplayObject* c : cards) EXPECT_EQ(c->alpha, 0) << "every pair found";
    });
}

// The number written into a column of the moved tally table stands in that column.
TEST_F(ScreenShapes, ANumberWrittenIntoTheMovedTallyTableStandsInItsColumn) {
    onWideScreen(media_, "game5-1", [](Runtime& rt, const auto& tap) {
        auto boxes = named(rt, "game5-1", "box");
        ASSERT_EQ(boxes.size(), 4u);
        Built b;
        collect(*rt.scenes.find("game5-1")->view(), false, b);
        const DisplayObject* block = nullptr;
        for (auto& c : b.groups)
            for (auto& o : c->children())
                if (o->field("name") == "block" && o->field("number") == 2) block = o.get();
        ASSERT_NE(block, nullptr);
        tap(*boxes[2]);
        tap(*block);
        auto written = named(rt, "game5-1", "shape_temp2");
        ASSERT_EQ(written.size(), 1u);
        Bounds w = *written[0]->contentBounds(), col = *block->contentBounds();
        double cx = (w.xMin + w.xMax) / 2, cy = (w.yMin + w.yMax) / 2;
        EXPECT_TRUE(col.contains(cx, cy)) << "the number stands in the column it was written into";
    });
}
