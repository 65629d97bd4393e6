#pragma once
// The Latin-grid levels: a 3x3 or 4x4 grid with some cells blank, filled from a palette so that
// every row and every column holds each kind once.
#include <memory>

#include "game/frame/level_scene.h"
#include "game/puzzles/fill_blanks_board.h"
#include "game/puzzles/latin_grid_table.h"

namespace pebble {

class LatinGridGame : public LevelScene {
public:
    LatinGridGame(const LevelInfo& info, const LatinGridTable& table, Context& context);

    // Where things rest, for the tests and the layout alike.
    struct Layout {
        double gridX, gridY;   // the grid's centre on screen
        double cellStep;       // between cell centres, in the grid's own units
        double gridScale;      // 1, or the 4x4 group's 0.8
        double paletteX, paletteY, paletteStep;
    };
    Layout layout() const;
    // The cell's centre on screen (cells from 1, row by row), in the puzzle's own units: those of
    // the screen wherever the numbers fit it, else before the frame fits the grid into the room.
    void cellOnScreen(int number, double& x, double& y) const;

protected:
    void makeFixedObjects() override;
    void generateLevel() override;

private:
    bool colourCells() const { return table_.look == LatinGridLook::ColourSquares; }
    bool fourByFour() const { return table_.size == 4; }
    // The picture of a value (an apple's colour, a picture's kind); none for an unknown one.
    const std::string& valuePicture(const std::string& value) const;
    ObjectPtr makeCell(int number, const std::string& value) const;
    ObjectPtr makePiece(int slot, const std::string& value) const;
    // What a cell's or a piece's value stands for: what its look tells apart.
    PieceValue pieceValue(const std::string& value) const;
    FillBlanksRules rules();
    // A puzzle is built in three steps: its cells, their stacking, its entrance.
    struct Cells {
        std::vector<ObjectPtr> shown, blocks;
        std::vector<FillBlanksBlank> blanks;
    };
    Cells makeCells(const LatinGridEntry& entry, const Layout& l);
    void stackPuzzle(const std::vector<ObjectPtr>& blocks);
    // The grid and its palette fitted into the room at rest, then slid in.
    void enterPuzzle(const Layout& l);
    void showColourVerdict(bool right);

    const LatinGridTable& table_;
    std::shared_ptr<Group> fixedLayer_, placedLayer_;
    std::shared_ptr<Image> boardFrame_, frame2_;
    GroupPtr gridGroup_;  // the 4x4 grid with its frame; "aks_group" in the tree
    std::vector<ObjectPtr> cells_;  // all of the grid, cell 1 first
    std::unique_ptr<FillBlanksBoard> board_;
};

}  // namespace pebble
