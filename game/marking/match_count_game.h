#pragma once
// matchCountGame: a model row shows one to five objects; the child lights as many objects of a
// faded row. The puzzle is solved the moment the lit count equals the model's; nothing is wrong.
#include <memory>
#include <vector>

#include "game/frame/level_scene.h"
#include "game/marking/match_count_table.h"

namespace pebble {

class MatchCountGame : public LevelScene {
public:
    MatchCountGame(const LevelInfo& info, const MatchCountLevel& settings, Context& context);

    int targetCount() const { return targetCount_; }
    int litCount() const { return litCount_; }

protected:
    void generateLevel() override;

private:
    void onFadedTap(std::size_t no);

    const MatchCountLevel& settings_;
    int targetCount_ = 0;
    int litCount_ = 0;
    std::vector<std::shared_ptr<Image>> model_;
    FadedRow faded_;
};

// Where the two rows stand: the upper row right of the centre, the lower one left of it.
inline constexpr double matchSlotSpacing = 46;
inline constexpr double matchRowShift = 50;   // of each row's middle from the screen's
inline constexpr double upperRowRise = 30;    // above the centre line
inline constexpr double lowerRowDrop = 45;    // below it

}  // namespace pebble
