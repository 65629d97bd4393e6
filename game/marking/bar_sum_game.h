#pragma once
// barSumGame: two framed groups of things and a bar of five squares that rises from below; the
// child colours as many squares as there are things in both groups.
#include <memory>
#include <vector>

#include "game/frame/level_scene.h"
#include "game/marking/bar_sum_table.h"
#include "game/marking/block_bar.h"

namespace pebble {

class BarSumGame : public LevelScene {
public:
    BarSumGame(const LevelInfo& info, Context& context);

protected:
    void makeFixedObjects() override;
    void generateLevel() override;

private:
    void generateBlocks();
    void toggleBarSquare(std::size_t no);

    int sumTarget_ = 0;
    int yellowCount_ = 0;
    std::shared_ptr<Image> frameA_, frameB_, barFrame_;
    std::shared_ptr<Image> pictureA_, pictureB_;
    std::vector<BarSquare> squares_;
    std::shared_ptr<Group> fixed_;  // the frames and the bar's frame, fitted into the room
    std::vector<Bounds> rest_;      // their boxes at rest
};

inline constexpr double barSumFrameScale = 0.7;
inline constexpr double barSumPictureAScale = 0.5;
inline constexpr double barSumPictureBScale = 0.6;
inline constexpr double barSumFramesApart = 100;  // from the middle to each frame
inline constexpr double barSumFramesRise = 25;    // above the centre line
inline constexpr double barSumBarDrop = 112;      // the bar's rest below the centre line
inline constexpr double barSumFadeMs = 300;

}  // namespace pebble
