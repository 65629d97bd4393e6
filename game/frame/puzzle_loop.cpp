/*
 * Keeps a level's place in its puzzle table and decides what a finished wait may still do. Both
 * waits check the state again when they fire, because it can change in the meantime. Their
 * callbacks hold a plain `this`, so the loop must outlive them.
 */
#include "game/frame/puzzle_loop.h"

namespace pebble {

PuzzleLoop::PuzzleLoop(const LevelInfo& level, DrawInt draw)
    : level_(level), draw_(std::move(draw)), puzzleIndex_(level.startPuzzle) {}

int PuzzleLoop::takeEntry() {
    int k = puzzleIndex_;
    int n = level_.tableSize;
    switch (level_.nextEntry) {
        case NextEntryRule::Cycle: puzzleIndex_ = nextInCycle(k, n); break;
        case NextEntryRule::Pick:
        case NextEntryRule::PickFirstAsMiddle: {
            bool middle = level_.nextEntry == NextEntryRule::PickFirstAsMiddle;
            puzzleIndex_ = pickNextPuzzle(k, n, draw_, middle);
            break;
        }
    }
    // Returns the entry held before the update: in a cycle of 5 starting at 1, the first call
    // returns 1 and stores 2.
    return k;
}

TimerHandle PuzzleLoop::solved(Scope& scope, double delayMs, std::function<void()> buildNext) {
    if (state_ == PuzzleState::Ended) return {};
    state_ = PuzzleState::Solved;
    return scope.after(delayMs, [this, buildNext = std::move(buildNext)] {
        if (state_ == PuzzleState::Ended) return;
        if (buildNext) buildNext();
    });
}

TimerHandle PuzzleLoop::wrongVerdict(Scope& scope, double verdictMs, std::function<void()> clear) {
    if (state_ == PuzzleState::Ended) return {};
    state_ = PuzzleState::Verdict;
    return scope.after(verdictMs, [this, clear = std::move(clear)] {
        // If the state has moved on from Verdict, neither the clearing nor the reopening happens.
        if (state_ != PuzzleState::Verdict) return;
        if (clear) clear();
        state_ = PuzzleState::Playing;
    });
}

}  // namespace pebble
