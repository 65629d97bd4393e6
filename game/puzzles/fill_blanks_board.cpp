/*
 * Runs a fill-in puzzle on top of a SelectThenPlace core: the core decides when a piece is
 * selected, placed or judged, and calls back here for how that looks. newPuzzle swaps in a
 * puzzle's cells, blanks and palette and wires their taps; a tap on a piece goes through
 * selectPiece to the core with the piece's value. Palette pieces and values share an index, as do
 * the blanks and the core's cells. The current puzzle's scope runs the grow tweens, whose handles
 * are kept by piece so they can be cancelled.
 */
#include "game/puzzles/fill_blanks_board.h"

#include <algorithm>

#include "game/frame/tap_bounce.h"
#include "game/frame/tints.h"

namespace pebble {

namespace {
constexpr double growStep = 100;
constexpr double growBy = 0.05;
}  // namespace

ObjectPtr copyPicture(const DisplayObject& o) {
    ObjectPtr c;
    if (auto* img = dynamic_cast<const Image*>(&o)) {
        // The same picture at the same size: the copy needs no measuring again.
        c = std::make_shared<Image>(img->path, img->folder, img->w, img->h, img->missing);
    } else if (auto* r = dynamic_cast<const Rect*>(&o)) {
        c = r->radius > 0 ? ObjectPtr(newRoundedRect(nullptr, 0, 0, r->w, r->h, r->radius))
                          : ObjectPtr(newRect(nullptr, 0, 0, r->w, r->h));
    } else {
        // Any other kind of object is stood in for by a plain rectangle of its measured size.
        c = newRect(nullptr, 0, 0, o.width(), o.height());
    }
    c->fill = o.fill;
    c->fields = o.fields;
    return c;
}

// The core is the last member declared, so the rules are already in place when coreRules reads
// them. The callbacks it makes hold this board's address, so the board must not move while the
// core lives.
FillBlanksBoard::FillBlanksBoard(Feedback& feedback, FillBlanksRules rules, Group* placedLayer, PuzzleLoop& loop,
                                 SolvePuzzle solved)
    : feedback_(feedback),
      rules_(std::move(rules)),
      layer_(placedLayer),
      core_(feedback, coreRules(std::move(solved)), loop) {}

SelectThenPlace::Rules FillBlanksBoard::coreRules(SolvePuzzle solved) {
    SelectThenPlace::Rules r;
    r.rightHoldMs = r.wrongHoldMs = rules_.holdMs;
    r.selectLook = [this](const ObjectPtr& piece) {
        if (rules_.selectSound) feedback_.playSfx("sfx_select");
        Scope* scope = scope_.get();
        if (!scope) return;
        if (rules_.look == SelectLook::Pulse) {
            tapBounce(*scope, piece, rules_.paletteScale, rules_.peakScale);
            return;
        }
        // A second tap on the same piece ends its earlier grow first, so two tweens never pull at
        // one scale. The target is absolute, 0.45 for a palette scale of 0.4, so repeated taps do
        // not add up.
        scope->cancel(grows_[piece.get()]);
        double to = rules_.paletteScale + growBy;
        grows_[piece.get()] = scope->to(std::weak_ptr<TweenTarget>(piece),
                                        TweenParams{.xScale = to, .yScale = to, .time = growStep});
    };
    r.undoLook = [this](const ObjectPtr& piece) {
        if (rules_.undo == LookUndo::ResetAll) resetPalette();
        if (rules_.undo == LookUndo::ResetUsed) setScaleNow(piece);
    };
    r.makePlaced = [this](const ObjectPtr& piece, const PieceValue& value, std::size_t i) {
        const FillBlanksBlank& b = blanks_[i];
        // The level's own maker may return null; then nothing is inserted and the core gets the
        // null.
        ObjectPtr o = rules_.makePlaced ? rules_.makePlaced(piece, value, b) : copyPiece(piece, b);
        if (o && layer_) layer_->insert(o);
        // A copied picture brings the palette piece's fields along, so they are replaced as a
        // whole; an empty type or colour gets no field.
        if (o) {
            // The tree shows a placed piece as the value it stands for, with the cell it lies on.
            o->fields = Json::object();
            if (!value.type.empty()) o->setField("type", value.type);
            if (!value.color.empty()) o->setField("color", value.color);
            o->setField("name", "placedPiece");
            o->setField("number", b.number);
        }
        return o;
    };
    r.showRight = [this](const std::vector<bool>& right) {
        if (rules_.praise) feedback_.playPraise();
        // The level's own verdict replaces the tint and the blocks, but comes after the sound,
        // which has its own switch.
        if (rules_.showVerdict) {
            rules_.showVerdict(true, right);
            return;
        }
        if (frame_) setTint(*frame_, rightTint);
    };
    r.showWrong = [this](const std::vector<bool>& right) {
        if (rules_.warning) feedback_.playWarning();
        if (rules_.showVerdict) {
            rules_.showVerdict(false, right);
            return;
        }
        if (frame_) setTint(*frame_, wrongTint);
        if (!rules_.rightBlankMarks) return;
        // The flags run parallel to the blanks: with right, wrong, right, the blocks of blanks 0
        // and 2 appear. The shorter list ends the loop.
        for (std::size_t i = 0; i < blanks_.size() && i < right.size(); ++i)
            if (right[i] && blanks_[i].block) blanks_[i].block->alpha = 1;
    };
    r.clearMarks = [this](bool wasRight) {
        // A level that shows its own verdict should also clear it here, as this callback replaces
        // the whole default clearing.
        if (rules_.clearVerdict) {
            rules_.clearVerdict(wasRight);
            return;
        }
        for (auto& b : blanks_)
            if (b.block) b.block->alpha = 0;
        if (frame_) clearTint(*frame_);
    };
    r.solved = std::move(solved);
    return r;
}

ObjectPtr FillBlanksBoard::copyPiece(const ObjectPtr& piece, const FillBlanksBlank& blank) const {
    ObjectPtr c = copyPicture(*piece);
    c->xScale = c->yScale = rules_.cellScale;
    c->x = blank.restX;
    c->y = blank.restY;
    return c;
}

// The order matters: old tweens are cancelled in their own scope, the core lets go of the old
// cells, the old objects leave the display, and only then are the new ones stored and wired. The
// incoming lists are taken over by moving.
void FillBlanksBoard::newPuzzle(Scope& puzzleScope, std::vector<ObjectPtr> shownCells,
                                std::vector<FillBlanksBlank> blanks, std::vector<PalettePiece> palette) {
    if (Scope* s = scope_.get())
        for (auto& [obj, h] : grows_) s->cancel(h);
    // The keys are bare addresses, so none may outlast its piece: a new piece at a reused address
    // would find the old handle.
    grows_.clear();
    scope_ = puzzleScope.ref();
    // Empties the core before the old cells are removed; the real blanks follow once the new cells
    // are wired.
    core_.setBlanks(puzzleScope, {});
    for (auto& o : shown_) o->removeSelf();
    for (auto& b : blanks_) {
        if (b.cell) b.cell->removeSelf();
        if (b.block) b.block->removeSelf();
    }
    for (auto& p : palette_) p->removeSelf();
    shown_ = std::move(shownCells);
    blanks_ = std::move(blanks);
    palette_.clear();
    values_.clear();
    for (auto& p : palette) {
        // Both lists grow together, because selectPiece finds a piece's value by its position in
        // the palette.
        palette_.push_back(std::move(p.obj));
        values_.push_back(std::move(p.value));
    }

    std::vector<ObjectPtr> cells;
    std::vector<PieceValue> expected;
    for (std::size_t i = 0; i < blanks_.size(); ++i) {
        auto& b = blanks_[i];
        // Each blank must have a cell, while its block may be null. The cell is made invisible,
        // and the index wired to it must match its place in the lists given to the core below.
        b.cell->alpha = 0;
        core_.wireBlank(b.cell, i);
        if (b.block) {
            b.block->alpha = 0;
            // The block shares the blank's place on the board and must not take the taps meant for
            // the cell.
            b.block->hitTestable = false;
        }
        cells.push_back(b.cell);
        expected.push_back(b.expected);
    }
    core_.setBlanks(puzzleScope, cells, expected);
    for (auto& p : palette_) {
        // The piece owns this handler, so a strong pointer in it would keep the piece alive for
        // ever.
        std::weak_ptr<DisplayObject> w = p;
        p->onTap = [this, w](const TapEvent&) {
            if (auto piece = w.lock()) selectPiece(piece);
            return true;
        };
    }
}

void FillBlanksBoard::setScaleNow(const ObjectPtr& piece) {
    auto it = grows_.find(piece.get());
    if (it != grows_.end()) {
        // The running grow is stopped before the scale is set, or its next step would overwrite
        // the value.
        if (Scope* s = scope_.get()) s->cancel(it->second);
        grows_.erase(it);
    }
    piece->xScale = piece->yScale = rules_.paletteScale;
}

void FillBlanksBoard::resetPalette() {
    for (auto& p : palette_) setScaleNow(p);
}

bool FillBlanksBoard::selectPiece(const ObjectPtr& piece) {
    // While the core takes no taps the call ends before the reset, so the palette keeps its look.
    if (!core_.takesTaps()) return false;
    // Done before the core selects, because resetting afterwards would cancel the new piece's own
    // grow. Tapping an invisible piece leaves the others as they are.
    if (rules_.undo == LookUndo::ResetAll && piece->effectiveAlpha() > 0) resetPalette();
    auto it = std::find(palette_.begin(), palette_.end(), piece);
    // A piece that is not in the palette still goes to the core, with an empty value.
    PieceValue value = it != palette_.end() ? values_[static_cast<std::size_t>(it - palette_.begin())] : PieceValue{};
    return core_.selectPiece(piece, std::move(value));
}

}  // namespace pebble
