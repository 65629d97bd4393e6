#pragma once
// onePanelPickGame: a group of things over one row of five numbered boxes; the child taps the box
// whose number the group lacks to make five. One right tap solves the puzzle.
#include <array>
#include <memory>

#include "game/frame/level_scene.h"
#include "game/quizzes/one_panel_table.h"

namespace pebble {

class OnePanelPickGame : public LevelScene {
public:
    OnePanelPickGame(const LevelInfo& info, Context& context);

protected:
    void makeFixedObjects() override;
    void generateLevel() override;

private:
    void onBoxTap(std::size_t box);
    double boxX(std::size_t box) const;
    double boxY() const;
    double pictureY() const;

    int answer_ = 0;
    std::array<int, 5> numbers_{};  // what each box stands for in this puzzle
    bool boxesOn_ = true;           // until the right box is tapped: the boxes' status
    std::array<std::shared_ptr<Image>, 5> boxes_;  // made once, kept for the life of the level
    std::array<std::shared_ptr<Image>, 5> digits_;
    std::shared_ptr<Image> picture_;
};

}  // namespace pebble
