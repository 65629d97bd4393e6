/*
 * Runs the board as a small state machine over vectors that share the blank's index. Wired taps
 * reach selectPiece and checkAnswer; the placement that leaves no blank empty goes on to judge,
 * and endRight or endWrong empties the board and returns it to Filling. setBlanks gives the
 * vectors their common size, so it has to run before a placement can land.
 */
#include "game/marking/select_then_place.h"

#include <utility>

namespace pebble {

SelectThenPlace::SelectThenPlace(Feedback& feedback, Rules rules, PuzzleLoop& loop)
    : feedback_(feedback), rules_(std::move(rules)), loop_(loop) {}

void SelectThenPlace::setBlanks(Scope& puzzleScope, std::vector<ObjectPtr> blanks, std::vector<PieceValue> expected) {
    // The old hold is cancelled through its own scope, before scope_ changes; left running, it
    // could clear the new puzzle's board.
    if (Scope* s = scope_.get()) s->cancel(hold_);
    hold_ = {};
    scope_ = puzzleScope.ref();
    // Must come before the vectors are replaced, since removal needs the old placements and their
    // indexes.
    clearPlacements();
    blanks_ = std::move(blanks);
    expected_ = std::move(expected);
    expected_.resize(blanks_.size());
    placed_.assign(blanks_.size(), Placement{});
    filled_.assign(blanks_.size(), false);
    state_ = BoardState::Filling;
}

void SelectThenPlace::wirePiece(const ObjectPtr& piece, PieceValue value) {
    if (!piece) return;
    // The piece owns this listener, so a strong pointer in it would keep the piece alive for ever.
    // The raw this means the board must outlive the taps.
    std::weak_ptr<DisplayObject> w = piece;
    piece->onTap = [this, w, value = std::move(value)](const TapEvent&) {
        if (auto p = w.lock()) selectPiece(p, value);
        return true;
    };
}

void SelectThenPlace::wireBlank(const ObjectPtr& blank, std::size_t i) {
    if (!blank) return;
    // Invisible, yet it takes taps.
    blank->hitTestable = true;
    blank->onTap = [this, i](const TapEvent&) {
        checkAnswer(i);
        return true;
    };
}

bool SelectThenPlace::takesTaps() const {
    if (state_ != BoardState::Filling) return false;
    return loop_.answersOpen();
}

bool SelectThenPlace::selectPiece(const ObjectPtr& piece, PieceValue value) {
    if (!piece || !takesTaps()) return false;
    // A piece not yet shown is not there for the child.
    if (piece->effectiveAlpha() <= 0 && !piece->hitTestable) return false;
    if (rules_.selectLook)
        rules_.selectLook(piece);
    else
        feedback_.playSfx("sfx_select");
    selected_ = piece;
    selectedValue_ = std::move(value);
    return true;
}

bool SelectThenPlace::checkAnswer(std::size_t blank) {
    if (!takesTaps() || blank >= blanks_.size() || !selected_) return false;
    // A filled blank gives up its old placement first, so a child can change an answer until the
    // last blank is filled.
    if (filled_[blank]) {
        if (rules_.removePlaced)
            rules_.removePlaced(blank, placed_[blank]);
        else if (placed_[blank].obj)
            placed_[blank].obj->removeSelf();
        placed_[blank] = {};
        filled_[blank] = false;
    }
    // The selection is used up here: the next placement needs a new tap on a piece.
    ObjectPtr piece = std::move(selected_);
    selected_.reset();
    Placement p{nullptr, std::move(selectedValue_)};
    selectedValue_ = {};
    if (rules_.makePlaced) p.obj = rules_.makePlaced(piece, p.value, blank);
    placed_[blank] = std::move(p);
    filled_[blank] = true;
    if (rules_.undoLook) rules_.undoLook(piece);
    if (full()) judge();
    return true;
}

const Placement* SelectThenPlace::placed(std::size_t i) const {
    return i < filled_.size() && filled_[i] ? &placed_[i] : nullptr;
}

bool SelectThenPlace::full() const {
    if (blanks_.empty()) return false;
    for (bool f : filled_)
        if (!f) return false;
    return true;
}

void SelectThenPlace::judge() {
    std::vector<bool> right(blanks_.size());
    bool all = true;
    for (std::size_t i = 0; i < blanks_.size(); ++i) {
        right[i] = rules_.isRight ? rules_.isRight(placed_[i], i) : placed_[i].value == expected_[i];
        all = all && right[i];
    }
    if (all) {
        // Set before the callbacks, so a tap during them is refused.
        state_ = BoardState::RightVerdict;
        if (rules_.showRight) rules_.showRight(right);
        // endRight is reached only through this callback; without the rule the board stays in
        // RightVerdict until setBlanks.
        if (rules_.solved) hold_ = rules_.solved(rules_.rightHoldMs, [this] { endRight(); });
        return;
    }
    state_ = BoardState::WrongVerdict;
    if (rules_.showWrong) rules_.showWrong(right);
    Scope* scope = scope_.get();
    // With no hold or no living scope the board is emptied before checkAnswer returns.
    if (rules_.wrongHoldMs <= 0 || !scope) {
        endWrong();
        return;
    }
    hold_ = loop_.wrongVerdict(*scope, rules_.wrongHoldMs, [this] { endWrong(); });
}

void SelectThenPlace::endRight() {
    hold_ = {};
    if (rules_.clearMarks) rules_.clearMarks(true);
    clearPlacements();
    // Filling again once the level has built its next puzzle, also where that only recolours
    // the same board; the loop opens the answers with the build.
    state_ = BoardState::Filling;
}

void SelectThenPlace::endWrong() {
    hold_ = {};
    if (rules_.clearMarks) rules_.clearMarks(false);
    clearPlacements();
    state_ = BoardState::Filling;
    // The loop is reopened only from a verdict; a board cleared without a hold may find it in
    // another state.
    if (loop_.state() == PuzzleState::Verdict) loop_.playing();
}

void SelectThenPlace::clearPlacements() {
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        // Empty blanks are skipped, so removePlaced sees only real placements.
        if (!filled_[i]) continue;
        if (rules_.removePlaced)
            rules_.removePlaced(i, placed_[i]);
        else if (placed_[i].obj)
            placed_[i].obj->removeSelf();
        placed_[i] = {};
        filled_[i] = false;
    }
    selected_.reset();
    selectedValue_ = {};
}

}  // namespace pebble
