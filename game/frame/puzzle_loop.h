#pragma once
// One level's run through its puzzle table: which entry comes next, and when the puzzle's answer
// objects take taps. Waits live in the level's scope, so its removal cancels them.
#include <functional>

#include "game/frame/level_table.h"
#include "game/frame/pick_next_puzzle.h"
#include "runtime/core/scope.h"

namespace pebble {

// The level's end of a solved puzzle (LevelScene::solvedPuzzle), as a board made once for every
// puzzle calls it: the answers close, and after the delay `atEnd` clears the board and the level
// builds its next puzzle. Returns the wait.
using SolvePuzzle = std::function<TimerHandle(double delayMs, std::function<void()> atEnd)>;

enum class PuzzleState {
    Building,  // generateLevel runs
    Entering,  // its objects come in; those shown take taps
    Playing,
    Verdict,   // a judged board shows right or wrong; nothing takes taps
    Solved,    // answers closed until the next build
    Ended,     // the level is gone: nothing is built or touched any more
};

class PuzzleLoop {
public:
    // draw: the level's generator (a level's is the app's one, from its services).
    explicit PuzzleLoop(const LevelInfo& level, DrawInt draw);

    int puzzleIndex() const { return puzzleIndex_; }
    PuzzleState state() const { return state_; }

    // The entry to build now; the entry after it is chosen and stored at once, so the same
    // entry never comes twice in a row.
    int takeEntry();

    void building() { if (state_ != PuzzleState::Ended) state_ = PuzzleState::Building; }
    void entering() { if (state_ != PuzzleState::Ended) state_ = PuzzleState::Entering; }
    void playing() { if (state_ != PuzzleState::Ended) state_ = PuzzleState::Playing; }
    // Whether a tap on an answer object is judged at all; a closed one gets no answer whatever.
    bool answersOpen() const { return state_ == PuzzleState::Entering || state_ == PuzzleState::Playing; }

    // The answer that completes the puzzle: its answers close, and after the kind's delay the
    // next puzzle is built. Returns the wait.
    TimerHandle solved(Scope& scope, double delayMs, std::function<void()> buildNext);
    // A judged board's wrong verdict: closed for the verdict time, then cleared and open again.
    TimerHandle wrongVerdict(Scope& scope, double verdictMs, std::function<void()> clear);
    // A judged board's verdict while it shows (a right verdict goes on with solved()).
    void verdictShown() { if (state_ != PuzzleState::Ended) state_ = PuzzleState::Verdict; }

    void end() { state_ = PuzzleState::Ended; }

private:
    const LevelInfo& level_;
    DrawInt draw_;
    int puzzleIndex_;
    PuzzleState state_ = PuzzleState::Building;
};

}  // namespace pebble
