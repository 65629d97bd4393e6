#pragma once
// Answering on a board by select-then-place: a tap on a palette piece takes it up, a tap on a
// blank puts a copy of it there, and the placement that fills the last empty blank judges the
// whole board. A right board holds its verdict, then the next puzzle comes; a wrong one holds,
// then every placement goes and the same board waits again. During a verdict the pieces and the
// blanks take no taps.
//
// The board knows nothing of pictures: the level says how a selection looks, what a placement
// makes, when a placed value is right and how a verdict shows.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "game/frame/puzzle_loop.h"
#include "game/shell/feedback.h"
#include "runtime/core/scope.h"
#include "runtime/display/display.h"

namespace pebble {

// What a piece stands for on the board. A blank expects one, and the default judge finds a
// placement right when the piece's value is the blank's; a level puts in what it compares (a grid
// of colour squares only the colour).
struct PieceValue {
    std::string type, color;
    bool operator==(const PieceValue&) const = default;
};

// What a placement put on a blank: the object it made (none where the blank itself changes, as
// a wagon's paint) and the value of the piece it came from.
struct Placement {
    ObjectPtr obj;
    PieceValue value;
};

enum class BoardState { Filling, RightVerdict, WrongVerdict };

class SelectThenPlace {
public:
    struct Rules {
        // The select sound and the look of the tapped piece. None: stop the effect channel and
        // play the select sound there.
        std::function<void(const ObjectPtr& piece)> selectLook;
        // Undoes the look once the piece is placed (none: the look leaves no mark).
        std::function<void(const ObjectPtr& piece)> undoLook;
        // Makes what the selected piece puts on blank i, laid over it above everything else
        // (none: nothing is made).
        std::function<ObjectPtr(const ObjectPtr& piece, const PieceValue& value, std::size_t blank)> makePlaced;
        // Whether the placement on blank i is right. None: its value is the one the blank expects.
        std::function<bool(const Placement& placed, std::size_t blank)> isRight;
        // Takes a placement off a blank. None: its object leaves the screen.
        std::function<void(std::size_t blank, Placement& placed)> removePlaced;
        // Marks of a verdict, given which blanks are right; cleared at the end of the hold.
        std::function<void(const std::vector<bool>& right)> showRight;
        std::function<void(const std::vector<bool>& right)> showWrong;
        std::function<void(bool wasRight)> clearMarks;
        // The level's end of a right board (none: the board keeps its verdict).
        SolvePuzzle solved;
        double rightHoldMs = 500;
        double wrongHoldMs = 500;  // 0 or less: a wrong board is cleared in the same step
    };

    // The level's puzzle loop closes its answers during a verdict and keeps them closed after a
    // right board until the next build; taps count only while it is open. The board is made once
    // and spans the puzzles.
    SelectThenPlace(Feedback& feedback, Rules rules, PuzzleLoop& loop);

    // A new puzzle: these blanks, all empty, nothing selected, filling; blank i expects
    // expected[i] (an empty value where none is given). A wrong verdict's hold runs in the
    // puzzle's scope; a right board ends through the level (`Rules::solved`).
    void setBlanks(Scope& puzzleScope, std::vector<ObjectPtr> blanks, std::vector<PieceValue> expected = {});
    // Makes the objects answer taps as a piece of this value, or as blank i.
    void wirePiece(const ObjectPtr& piece, PieceValue value = {});
    void wireBlank(const ObjectPtr& blank, std::size_t i);

    // The listeners. Each returns whether the tap did anything.
    bool selectPiece(const ObjectPtr& piece, PieceValue value = {});
    bool checkAnswer(std::size_t blank);

    BoardState state() const { return state_; }
    bool takesTaps() const;
    const ObjectPtr& selected() const { return selected_; }
    std::size_t blankCount() const { return blanks_.size(); }
    const std::vector<ObjectPtr>& blanks() const { return blanks_; }
    // The placement on blank i, or none.
    const Placement* placed(std::size_t i) const;
    bool full() const;
    // The pending end of a verdict's hold, if any.
    TimerHandle holdTimer() const { return hold_; }

    // Takes every placement off the board and drops the selection (the level rebuilds).
    void clearPlacements();

private:
    void judge();
    void endRight();
    void endWrong();

    ScopeRef scope_;  // the current puzzle's
    Feedback& feedback_;
    Rules rules_;
    PuzzleLoop& loop_;
    std::vector<ObjectPtr> blanks_;
    std::vector<PieceValue> expected_;
    std::vector<Placement> placed_;
    std::vector<bool> filled_;
    ObjectPtr selected_;
    PieceValue selectedValue_;
    BoardState state_ = BoardState::Filling;
    TimerHandle hold_;
};

}  // namespace pebble
