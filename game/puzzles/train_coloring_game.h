#pragma once
// trainColoringGame (game1-1): a train of four white wagons drives in, a swatch fades in above
// each wagon and eight paint pots along the bottom. The child takes up a colour from a pot and
// paints a wagon with it; four painted wagons are judged together. Everything is made once, when
// the level is created: a new puzzle only recolours the swatches and whitens the wagons.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/level_scene.h"
#include "game/marking/select_then_place.h"
#include "game/puzzles/train_coloring_table.h"

namespace pebble {

class TrainColoringGame : public LevelScene {
public:
    TrainColoringGame(const LevelInfo& info, Context& context);

    const TrainPattern& pattern() const { return pattern_; }
    const SelectThenPlace& board() const { return *board_; }

protected:
    void buildOpening() override;
    // A puzzle after the opening: the next pattern on the same train.
    void generateLevel() override;

private:
    void makeTrain();
    void makeSwatches();
    void makePots();
    void startOpeningShow();
    void fadeInPots();  // one after another
    void tintSwatches();
    void whitenWagons();

    double trainY() const;  // the wagons' line

    std::unique_ptr<SelectThenPlace> board_;
    TrainPattern pattern_;
    std::shared_ptr<Group> train_;
    std::shared_ptr<Image> engine_;
    std::vector<std::shared_ptr<Image>> wagons_, wheels_, couplings_, swatches_, pots_;
    std::array<std::string, trainWagons> painted_;  // each wagon's colour, empty while white
};

}  // namespace pebble
