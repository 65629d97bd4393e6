#pragma once
// makeFiveGame: a hand of one to four fingers, a toggling row of five faded objects and a bar of
// four squares. Lighting as many objects as fingers and colouring the rest of five solves it.
#include <memory>
#include <vector>

#include "game/frame/level_scene.h"
#include "game/marking/block_bar.h"
#include "game/marking/make_five_table.h"
#include "game/marking/match_count_rows.h"

namespace pebble {

class MakeFiveGame : public LevelScene {
public:
    MakeFiveGame(const LevelInfo& info, Context& context);

protected:
    void makeFixedObjects() override;
    void generateLevel() override;

private:
    void generateBlocks();
    void onFadedTap(std::size_t no);
    void toggleBarSquare(std::size_t no);
    void checkMakeFive();

    int fingerCount_ = 0;
    int litCount_ = 0;
    int yellowCount_ = 0;
    std::shared_ptr<Image> barFrame_;
    std::shared_ptr<Group> group_;
    std::shared_ptr<Image> hand_;
    FadedRow faded_;
    std::vector<BarSquare> squares_;
};

inline constexpr double makeFiveHandScale = 0.5;
inline constexpr double makeFiveHandWait = 800;
inline constexpr double makeFiveHandGrow = 200;
inline constexpr double makeFiveBarDrop = 100;  // the bar below the centre line

}  // namespace pebble
