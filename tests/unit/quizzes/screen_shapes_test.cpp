// The counting quizzes on every screen shape: on a low screen the two-panel pictures rest clear of
// the row of boxes below them and of the header buttons, and the hand-card quantities with their
// frames fit above the cards; where the levels' places fit, nothing moves.
#include "tests/unit/marking/screen_shapes.h"

#include <cmath>

#include "game/quizzes/two_panel_levels.h"

using namespace pebble;
using namespace pebble::screen_shapes;

namespace {
const std::vector<std::string> twoPanelNames = {"game1-7", "game2-4", "game3-1", "game3-6", "game4-1",
                                                 "game4-4", "game4-6", "game5-6", "game6-2"};
const std::vector<std::string> otherQuizLevels = {"game1-4", "game2-5", "game2-6", "game3-3",
                                                  "game4-5", "game5-2", "game5-4"};

void expectPicturesOffTheBoxes(const Built& b) {
    for (const Piece& p : b.pieces) {
        if (p.name != "panelPicture" && p.name != "pictureFrame") continue;
        for (const Piece& box : b.pieces) {
            if (box.name != "box") continue;
            EXPECT_FALSE(overlaps(p.box, box.box)) << b.where << ": a " << p.name << " lies on a box";
        }
    }
}
}  // namespace

TEST_F(ScreenShapes, TwoPanelPicturesLieClearOfTheBoxesAndTheControlsOnEveryShape) {
    auto look = [](const Built& b) {
        expectWholeAndClear(b);
        expectPicturesOffTheBoxes(b);
    };
    for (auto screen : fitting) walk(screen, twoPanelNames, look);
    for (auto screen : odd) walk(screen, twoPanelNames, look);
}

TEST_F(ScreenShapes, TwoPanelLevelsKeepTheirPlacesWhereTheyFit) {
    auto look = [](const Built& b) {
        expectNothingMoved(b);
        // The pictures rest at the level's own height.
        const std::string name = b.where.substr(0, b.where.find(' '));
        double rise = 0;
        for (const auto& level : pebble::twoPanelLevels())
            if (level.name == name) rise = level.restAboveCentre;
        for (const Piece& p : b.pieces) {
            if (p.name != "panelPicture") continue;
            EXPECT_NEAR((p.box.yMin + p.box.yMax) / 2, b.height / 2 - rise, 1e-6) << b.where;
        }
    };
    for (auto screen : fitting) walk(screen, twoPanelNames, look);
}

TEST_F(ScreenShapes, TheOtherQuizzesLieWholeAndClearOfTheControlsOnEveryShape) {
    for (auto screen : fitting) walk(screen, otherQuizLevels, expectWholeAndClear);
    for (auto screen : odd) walk(screen, otherQuizLevels, expectWholeAndClear);
}

TEST_F(ScreenShapes, TheOtherQuizzesKeepTheirPlacesWhereTheyFit) {
    for (auto screen : fitting) walk(screen, otherQuizLevels, expectNothingMoved);
}
