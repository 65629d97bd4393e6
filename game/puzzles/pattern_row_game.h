#pragma once
// patternRowGame (game2-2, game3-4, game4-3): a framed row of nine cells shows a unit of three
// pieces twice; the child fills cells 7 to 9 from the palette so that it comes a third time.
#include <memory>
#include <vector>

#include "game/frame/level_scene.h"
#include "game/puzzles/fill_blanks_board.h"
#include "game/puzzles/pattern_row_table.h"

namespace pebble {

class PatternRowGame : public LevelScene {
public:
    PatternRowGame(const LevelInfo& info, const PatternRowLevel& settings, Context& context);

    const FillBlanksBoard& board() const { return *board_; }

protected:
    void makeFixedObjects() override;
    void generateLevel() override;

private:
    ObjectPtr newPiece(const PatternPiece& piece, double scale);
    double cellX(int cell) const;  // cell 1 to 9
    double rowY() const;
    double paletteX(std::size_t slot) const;
    double paletteY() const;
    void fadeInSlot(std::size_t slot);

    const PatternRowLevel& settings_;
    std::unique_ptr<FillBlanksBoard> board_;
    std::shared_ptr<Group> fixedLayer_;
    std::shared_ptr<Image> boardFrame_;
    std::shared_ptr<Group> placedLayer_;
};

}  // namespace pebble
