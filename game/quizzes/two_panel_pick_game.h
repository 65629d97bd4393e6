#pragma once
// twoPanelPickGame: two quantities side by side, each over a panel of three number boxes; the
// child taps the one box of each panel that carries its answer, and the puzzle is solved once
// both are found.
#include <array>
#include <memory>
#include <vector>

#include "game/frame/level_scene.h"
#include "game/quizzes/two_panel_judge.h"
#include "game/quizzes/two_panel_levels.h"

namespace pebble {

class TwoPanelPickGame : public LevelScene {
public:
    TwoPanelPickGame(const LevelInfo& info, const TwoPanelLevel& settings, Context& context);

protected:
    void makeFixedObjects() override;
    void generateLevel() override;

private:
    void onBoxTap(int box);
    void endPuzzle();
    void makeLabels(const TwoPanelEntry& entry);
    void makePictures(const TwoPanelEntry& entry);
    void slideDownEntrance();
    void growAndRiseEntrance();

    double panelX(int panel) const;
    double widestPanelHalf() const;
    double boxTop() const;
    void placePictures();
    double boxX(int box) const;
    double boxY() const;
    double pictureY() const;
    const Color& restingTint(int box) const;

    const TwoPanelLevel& settings_;
    TwoPanelBoard board_;
    std::array<std::shared_ptr<Image>, 6> boxes_;
    std::array<ObjectPtr, 6> labels_;
    std::array<std::shared_ptr<Image>, 2> frames_;
    struct Placed {
        std::shared_ptr<Image> picture;
        double x;
    };
    std::vector<Placed> pictures_;
    double panelHalf_ = 0;    // half the width of the widest thing a panel shows
    // What the room's fit moves: the frames, and in each puzzle's layer its pictures.
    std::shared_ptr<Group> framesGroup_, pictureSpot_;
};

}  // namespace pebble
