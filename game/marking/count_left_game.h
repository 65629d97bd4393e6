#pragma once
// countLeftGame: a model row beside a toggling faded row, and five number boxes below. The child
// lights as many objects as the model shows and taps the box of those left unlit.
#include <memory>
#include <vector>

#include "game/frame/level_scene.h"
#include "game/marking/count_left_table.h"

namespace pebble {

class CountLeftGame : public LevelScene {
public:
    CountLeftGame(const LevelInfo& info, Context& context);

protected:
    void makeFixedObjects() override;
    void generateLevel() override;

private:
    void onFadedTap(std::size_t no);
    void onBoxTap(std::size_t box);

    int targetCount_ = 0;
    int litCount_ = 0;
    std::shared_ptr<Group> line_;  // the model and the faded row, shown at 0.8
    std::vector<std::shared_ptr<Image>> model_, digits_;
    FadedRow faded_;
    std::vector<std::shared_ptr<Image>> boxes_;  // made once
    std::shared_ptr<Group> fixed_;  // the boxes, fitted into the room
    std::vector<Bounds> rest_;      // the line's and the boxes' boxes at rest
};

inline constexpr double countLeftModelScale = 0.4;
inline constexpr double toggleRowScale = 0.6;
inline constexpr double toggleRowPeak = 0.65;
inline constexpr double toggleLineScale = 0.8;
inline constexpr double countLeftBoxScale = 0.4;
inline constexpr double countLeftBoxPeak = 0.45;
inline constexpr double countLeftDigitScale = 0.3;
inline constexpr double countLeftBoxSpacing = 82;
inline constexpr double countLeftBoxDrop = 92;  // below the centre line
inline constexpr double countLeftLineRise = 20;

}  // namespace pebble
