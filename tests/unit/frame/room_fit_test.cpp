// The one rule that fits a cluster into the room between the controls.
#include <gtest/gtest.h>

#include "game/frame/room_fit.h"

using namespace pebble;

namespace {

// A 480 x 216 screen (20:9) with the header buttons at the top corners and the arrows at the
// middle of the sides.
const std::vector<Bounds> controls = {{8, 8, 48, 48}, {432, 8, 472, 48}, {0, 78, 44, 138}, {436, 78, 480, 138}};

TEST(RoomFit, TheRoomLiesBelowTheHeaderAndBetweenTheArrows) {
    const Bounds room = roomBetweenControls(480, 216, controls);
    EXPECT_DOUBLE_EQ(room.xMin, 44);
    EXPECT_DOUBLE_EQ(room.xMax, 436);
    EXPECT_DOUBLE_EQ(room.yMin, 48);
    EXPECT_DOUBLE_EQ(room.yMax, 216);
}

TEST(RoomFit, PartsAlreadyClearKeepTheirPlacesEvenOutsideTheRoom) {
    // Beside an arrow but not on it, and above its top: the numbers fit, so nothing moves.
    const std::vector<Bounds> parts = {{440, 150, 470, 200}, {200, 10, 240, 40}};
    const RoomFit fit = fitIntoRoom(parts, 480, 216, controls);
    EXPECT_FALSE(fit.moves());
    EXPECT_DOUBLE_EQ(fit.place(Vec2{455, 175}).x, 455);
}

TEST(RoomFit, AClusterThatReachesOffOrOntoAControlMovesAsAWhole) {
    struct Case {
        const char* what;
        std::vector<Bounds> parts;
        double scale;  // expected
    };
    const Case cases[] = {
        {"above the top edge: moved down, not scaled", {{290, -20, 330, 20}, {390, 40, 450, 80}}, 1},
        {"on the next arrow: moved left", {{300, 100, 350, 150}, {400, 100, 450, 150}}, 1},
        {"wider than the room: scaled to its width", {{10, 100, 60, 150}, {420, 100, 470, 150}}, 392.0 / 460},
        {"taller than the room: scaled to its height", {{200, -10, 240, 100}, {200, 100, 240, 220}}, 168.0 / 230},
    };
    for (const auto& c : cases) {
        const RoomFit fit = fitIntoRoom(c.parts, 480, 216, controls);
        EXPECT_NEAR(fit.scale, c.scale, 1e-9) << c.what;
        std::vector<Bounds> placed;
        for (const Bounds& p : c.parts) placed.push_back(fit.place(p));
        const Bounds room = roomBetweenControls(480, 216, controls);
        for (const Bounds& p : placed) {
            EXPECT_GE(p.xMin, room.xMin - 1e-9) << c.what;
            EXPECT_LE(p.xMax, room.xMax + 1e-9) << c.what;
            EXPECT_GE(p.yMin, room.yMin - 1e-9) << c.what;
            EXPECT_LE(p.yMax, room.yMax + 1e-9) << c.what;
        }
        EXPECT_TRUE(clearOfControls(placed, 480, 216, controls)) << c.what;
        // The parts keep their order and their distances, times the one scale.
        EXPECT_NEAR(placed[1].xMin - placed[0].xMin, (c.parts[1].xMin - c.parts[0].xMin) * fit.scale, 1e-9) << c.what;
    }
}

TEST(RoomFit, TheMoveIsTheSmallestThatBringsTheClusterIn) {
    // 20 units too far right: it moves 20 units left and keeps its height.
    const RoomFit fit = fitIntoRoom({{380, 100, 456, 150}}, 480, 216, controls);
    EXPECT_DOUBLE_EQ(fit.scale, 1);
    const Bounds b = fit.place(Bounds{380, 100, 456, 150});
    EXPECT_DOUBLE_EQ(b.xMax, 436);
    EXPECT_DOUBLE_EQ(b.yMin, 100);
}

TEST(RoomFit, ANarrowerRoomKeepsAClusterOnItsHalf) {
    const Bounds rightHalf{240, 0, 480, 216};
    const RoomFit fit = fitIntoRoom({{200, 60, 300, 120}, {380, 60, 450, 120}}, 480, 216, controls, &rightHalf);
    const Bounds b = fit.place(Bounds{200, 60, 300, 120});
    EXPECT_GE(b.xMin, 240 - 1e-9);
    EXPECT_NEAR(fit.scale, 196.0 / 250, 1e-9);
}

}  // namespace

TEST(RoomFit, AGroupGivenTheFitShowsItsChildrenWhereTheFitPlacesThem) {
    const std::vector<Bounds> parts = {{10, 100, 60, 150}, {420, 100, 470, 150}};
    const RoomFit fit = fitIntoRoom(parts, 480, 216, controls);
    ASSERT_TRUE(fit.moves());
    auto group = newGroup();
    auto child = newRect(group.get(), 445, 125, 50, 50);  // the second part at rest
    placeGroup(*group, fit);
    const Bounds want = fit.place(parts[1]), got = *child->contentBounds();
    EXPECT_NEAR(got.xMin, want.xMin, 1e-9);
    EXPECT_NEAR(got.yMax, want.yMax, 1e-9);
    // A touch where the child shows is the child's rest place in the group's own units.
    const Vec2 back = fit.unplace(fit.place(Vec2{445, 125}));
    EXPECT_NEAR(back.x, 445, 1e-9);
    EXPECT_NEAR(back.y, 125, 1e-9);
    // A fit that moves nothing sets a group placed before back to no move.
    placeGroup(*group, fitIntoRoom({{200, 100, 240, 150}}, 480, 216, controls));
    EXPECT_EQ(group->x, 0);
    EXPECT_EQ(group->y, 0);
    EXPECT_EQ(group->xScale, 1);
}

TEST(RoomFit, ATallClusterThatTheHeaderWouldShrinkMayStandBetweenTheHeaderButtonsInstead) {
    // 160 wide and 232 high: below the header it shrinks to 168 / 232; between the header
    // buttons (x 48 to 432, the screen's full 216 of height) to 216 / 232.
    const std::vector<Bounds> parts = {{160, -12, 320, 148}, {150, 190, 330, 220}};
    EXPECT_NEAR(fitIntoRoom(parts, 480, 216, controls).scale, 168.0 / 232, 1e-9);
    const auto reach = RoomReach::BetweenHeaderButtons;
    const RoomFit fit = fitIntoRoom(parts, 480, 216, controls, nullptr, reach);
    EXPECT_NEAR(fit.scale, 216.0 / 232, 1e-9);
    const Bounds column = columnBetweenHeaderButtons(480, 216, controls);
    EXPECT_DOUBLE_EQ(column.xMin, 48);
    EXPECT_DOUBLE_EQ(column.xMax, 432);
    std::vector<Bounds> placed;
    for (const Bounds& p : parts) placed.push_back(fit.place(p));
    EXPECT_TRUE(clearOfControls(placed, 480, 216, controls));
    // A cluster as wide as the screen gains nothing there and keeps the band below the header.
    const RoomFit wide = fitIntoRoom({{10, 100, 60, 150}, {420, 100, 470, 150}}, 480, 216, controls, nullptr, reach);
    EXPECT_NEAR(wide.scale, 392.0 / 460, 1e-9);
}
