#pragma once
// A framed board of shown cells and invisible blanks that the child fills from a palette by
// select-then-place, judged as a whole once every blank holds a piece. Pattern rows and grids
// are built on it; each level owns its own board.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/marking/select_then_place.h"

namespace pebble {

enum class SelectLook {
    GrowAndHold,  // grows by 0.05 in 100 ms and stays so
    Pulse,        // tapBounce to the peak and back, no lasting mark
};

enum class LookUndo {
    None,        // nothing to undo (a pulse)
    ResetAll,    // every piece back to the palette scale before each select and after each placement
    ResetUsed,   // after a placement only the placed piece goes back
};

struct FillBlanksBlank {
    ObjectPtr cell;   // invisible, hit-testable; its fields show `number` and what it expects
    ObjectPtr block;  // the green field behind a right piece of a wrong board, or none
    double restX = 0, restY = 0;  // where a placed piece lies, in the placed pieces' group
    double w = 0, h = 0;          // the cell's size, for a level whose placed piece is a filled rectangle
    PieceValue expected;          // the value of the piece that is right here
    int number = 0;               // the cell's number on the board, shown by the piece placed here
};

// A piece of the palette and what it stands for.
struct PalettePiece {
    ObjectPtr obj;
    PieceValue value;
};

struct FillBlanksRules {
    bool selectSound = true;
    SelectLook look = SelectLook::Pulse;
    LookUndo undo = LookUndo::None;
    double paletteScale = 0.4;
    double peakScale = 0.45;  // the pulse's peak; a grow holds at paletteScale + 0.05
    double cellScale = 0.3;   // of a placed piece
    bool praise = true, warning = true, rightBlankMarks = true;
    double holdMs = 500;
    // The level's own look of a placed piece (none: a copy of the piece's picture and tint at the
    // cell scale). It is put on top of the placed pieces' group by the board.
    std::function<ObjectPtr(const ObjectPtr& piece, const PieceValue& value, const FillBlanksBlank& blank)> makePlaced;
    // A verdict of the level's own, in place of the frame's tint and the blocks (sounds stay).
    std::function<void(bool right, const std::vector<bool>& rightBlanks)> showVerdict;
    std::function<void(bool wasRight)> clearVerdict;
};

class FillBlanksBoard {
public:
    // `placedLayer` takes the placed pieces, on top; a right board ends through `solved`, the
    // level's. Made once, it spans the level's puzzles.
    FillBlanksBoard(Feedback& feedback, FillBlanksRules rules, Group* placedLayer, PuzzleLoop& loop,
                    SolvePuzzle solved);

    void setFrame(ObjectPtr boardFrame) { frame_ = std::move(boardFrame); }
    const ObjectPtr& frame() const { return frame_; }

    // Removes the puzzle before (its shown cells, blanks, blocks and palette) and takes these:
    // blanks and pieces get their listeners, the board starts empty with nothing selected. The
    // looks of a selection and a wrong verdict's hold run in the puzzle's scope.
    void newPuzzle(Scope& puzzleScope, std::vector<ObjectPtr> shownCells, std::vector<FillBlanksBlank> blanks,
                   std::vector<PalettePiece> palette);

    void resetPalette();
    bool selectPiece(const ObjectPtr& piece);
    bool checkAnswer(std::size_t blank) { return core_.checkAnswer(blank); }

    const std::vector<ObjectPtr>& palette() const { return palette_; }
    const std::vector<FillBlanksBlank>& blanks() const { return blanks_; }
    const std::vector<ObjectPtr>& shownCells() const { return shown_; }
    const SelectThenPlace& core() const { return core_; }
    Group* placedLayer() const { return layer_; }

private:
    SelectThenPlace::Rules coreRules(SolvePuzzle solved);
    ObjectPtr copyPiece(const ObjectPtr& piece, const FillBlanksBlank& blank) const;
    void setScaleNow(const ObjectPtr& piece);

    ScopeRef scope_;  // the current puzzle's
    Feedback& feedback_;
    FillBlanksRules rules_;
    Group* layer_;
    ObjectPtr frame_;
    std::vector<ObjectPtr> shown_, palette_;
    std::vector<PieceValue> values_;  // of the palette's pieces
    std::vector<FillBlanksBlank> blanks_;
    std::map<DisplayObject*, TweenHandle> grows_;
    SelectThenPlace core_;
};

// A picture's own copy: the same picture or rectangle with the same tint, not yet in a group.
ObjectPtr copyPicture(const DisplayObject& o);

}  // namespace pebble
