#pragma once
// repeatingRowGame: two framed rows of six pictures; the child taps the row whose last three
// pictures are its first three again. A right tap sends both rows out to the left, and the next
// puzzle comes in from the right.
#include <array>
#include <memory>

#include "game/frame/level_scene.h"
#include "game/puzzles/repeating_row_table.h"

namespace pebble {

class RepeatingRowGame : public LevelScene {
public:
    RepeatingRowGame(const LevelInfo& info, Context& context);

protected:
    void makeFixedObjects() override;
    void generateLevel() override;

private:
    void onFrameTap(int tag);
    void slideOut();
    double rowY(int tag) const;
    double frameHalfWidth() const;
    // The x of the cluster's own units that shows at x on the screen (where slides start and end).
    double unitsAtScreenX(double x) const;

    std::shared_ptr<Group> fixedLayer_;
    std::array<std::shared_ptr<Image>, 2> frames_;
    RoomFit fit_;
    std::array<std::shared_ptr<Group>, 2> rows_;
    int answerRow_ = 0;
};

}  // namespace pebble
