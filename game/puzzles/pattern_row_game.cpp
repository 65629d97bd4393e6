/*
 * Builds a level from a row table in two stages. makeFixedObjects sets up the frame, the layer for
 * placed pieces and the board; generateLevel then lays one table entry out as shown cells, blanks
 * and palette and hands them to the board through newPuzzle. It reads boardFrame_, board_ and
 * placedLayer_, so the fixed objects must exist first. The board reports a solved row back through
 * the solvedPuzzle callback. Resting places come from the same few position helpers, which keeps
 * the layout, the fit into the room and the entrance in agreement.
 */
#include "game/puzzles/pattern_row_game.h"

#include "game/frame/tints.h"
#include "game/frame/transition_tags.h"
#include "game/puzzles/rest_box.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
constexpr double frameScale = 0.36;
constexpr double cellSpacing = 42;     // 117 px of the frame's picture apart
constexpr double rowBelowCentre = 15;  // the row sits a little below the middle
constexpr double paletteScale = 0.4;
constexpr double sixSlotSpacing = 64, threeSlotSpacing = 100;
constexpr double paletteInset = 42;    // from the bottom edge to the palette's line
constexpr double blockHeight = 46;
// Indexed by blank, 0 to 2, so a fourth blank would need a fourth width here.
constexpr double blockWidths[3] = {42, 40, 41};  // blanks 7, 8 and 9
constexpr double slotFadeTime = 400;
constexpr double holdMs = 500;
}  // namespace

PatternRowGame::PatternRowGame(const LevelInfo& info, const PatternRowLevel& settings, Context& context)
    : LevelScene(info, context), settings_(settings) {}

// Cell 5 is the centre of the nine: cell 1 lands 4 * 42 = 168 left of the middle and cell 9 lands
// 168 right of it.
double PatternRowGame::cellX(int cell) const { return services().contentWidth() / 2 + (cell - 5) * cellSpacing; }

double PatternRowGame::rowY() const { return services().contentHeight() / 2 + rowBelowCentre; }

// Centres the row for its current size. Six pieces at 64 apart run from -160 to +160 about the
// middle, three pieces at 100 apart from -100 to +100. The count comes from board_, so the answer
// is right only after newPuzzle has handed over the palette.
double PatternRowGame::paletteX(std::size_t slot) const {
    // An empty palette counts as one slot, which puts slot 0 in the middle.
    double n = static_cast<double>(board_->palette().empty() ? 1 : board_->palette().size());
    double spacing = n > 3 ? sixSlotSpacing : threeSlotSpacing;
    return services().contentWidth() / 2 + (static_cast<double>(slot) - (n - 1) / 2) * spacing;
}

double PatternRowGame::paletteY() const { return services().contentHeight() - paletteInset; }

void PatternRowGame::makeFixedObjects() {
    // The frame and the placed pieces stand with the puzzle's cells wherever the room puts them.
    fixedLayer_ = newGroup(view());
    boardFrame_ = newImage(services().media(), fixedLayer_.get(), "game/2-2/frame1.png");
    boardFrame_->xScale = boardFrame_->yScale = frameScale;
    boardFrame_->x = services().contentWidth() / 2;
    boardFrame_->y = rowY();
    boardFrame_->setField("name", "boardFrame");
    placedLayer_ = newGroup(view());

    // The level's table settings become the board's rules here; what differs between the levels is
    // carried by settings_, and the palette scale and hold time are the same for each.
    FillBlanksRules rules;
    rules.selectSound = settings_.selectSound;
    rules.look = SelectLook::GrowAndHold;
    // With resetAll off, only the piece that was used goes back to its resting look.
    rules.undo = settings_.resetAll ? LookUndo::ResetAll : LookUndo::ResetUsed;
    rules.paletteScale = paletteScale;
    rules.cellScale = settings_.cellScale;
    rules.praise = settings_.praise;
    rules.warning = settings_.warning;
    rules.rightBlankMarks = settings_.rightBlankMarks;
    rules.holdMs = holdMs;
    // The board keeps a callback that captures this, so it must not outlive the scene; board_ is a
    // member for that reason.
    board_ = std::make_unique<FillBlanksBoard>(ctx().feedback(), std::move(rules), placedLayer_.get(), puzzle(),
                                               [this](double ms, std::function<void()> atEnd) { return solvedPuzzle(ms, std::move(atEnd)); });
    board_->setFrame(boardFrame_);
}

// The piece is made without a parent or a position. The caller inserts it into a layer and places
// it.
ObjectPtr PatternRowGame::newPiece(const PatternPiece& piece, double scale) {
    auto img = newImage(services().media(), nullptr, patternPicture(settings_, piece));
    img->xScale = img->yScale = scale;
    // A piece without a tint, such as an apple, gets noTint, so its picture shows in its own
    // colours.
    img->fill = patternTint(settings_, piece).value_or(noTint);
    return img;
}

void PatternRowGame::generateLevel() {
    const auto& e = entry(settings_.entries);
    Group* v = layer();

    std::vector<FillBlanksBlank> blanks;
    // Blank i stands for cell 7 + i and expects unit[i]: i = 2 is cell 9 and wants the third
    // piece.
    for (int i = 0; i < 3; ++i) {
        FillBlanksBlank b;
        b.restX = cellX(7 + i);
        b.restY = rowY();
        b.number = 7 + i;
        // The mark behind a blank is made before the cells join the layer. In a level without
        // marks, b.block stays unset.
        if (settings_.rightBlankMarks) {
            auto block = newRect(v, b.restX, b.restY, blockWidths[i], blockHeight);
            block->fill = rightTint;
            block->setField("name", "block");
            block->setField("number", 7 + i);
            b.block = block;
        }
        blanks.push_back(b);
    }
    std::vector<ObjectPtr> shown;
    // The frame is listed first, at its resting place, and the six shown cells follow, so they
    // share one entrance.
    std::vector<SlideItem> rising{{boardFrame_, boardFrame_->x, rowY(), SlideEdge::Bottom}};
    for (int cell = 1; cell <= 6; ++cell) {
        // The remainder repeats the unit: cells 1 and 4 both take unit[0], cells 3 and 6 both take
        // unit[2].
        ObjectPtr c = newPiece(e.unit[static_cast<std::size_t>((cell - 1) % 3)], settings_.cellScale);
        c->setField("name", "shownCell");
        c->setField("number", cell);
        v->insert(c);
        shown.push_back(c);
        rising.push_back({c, cellX(cell), rowY(), SlideEdge::Bottom});
    }
    for (int i = 0; i < 3; ++i) {
        const PatternPiece& expected = e.unit[static_cast<std::size_t>(i)];
        // In the leaf level the blank already has the picture of the piece it wants; in the others
        // each blank has the same picture, whatever type it expects.
        auto cell = newImage(services().media(), v, settings_.leaves ? patternPicture(settings_, expected) : "game/2-2/2.png");
        cell->xScale = cell->yScale = settings_.cellScale;
        cell->x = blanks[static_cast<std::size_t>(i)].restX;
        cell->y = blanks[static_cast<std::size_t>(i)].restY;
        cell->setField("name", "blankCell");
        cell->setField("number", 7 + i);
        cell->setField("type", expected.type);
        cell->setField("color", expected.color);
        blanks[static_cast<std::size_t>(i)].cell = cell;
        // This type and colour pair has the same form as the one stored with each palette piece
        // below, so both parts count in a match.
        blanks[static_cast<std::size_t>(i)].expected = {expected.type, expected.color};
    }
    std::vector<PalettePiece> palette;
    for (std::size_t s = 0; s < e.palette.size(); ++s) {
        ObjectPtr piece = newPiece(e.palette[s], paletteScale);
        piece->setField("name", "palettePiece");
        piece->setField("slot", static_cast<int>(s + 1));
        piece->setField("type", e.palette[s].type);
        piece->setField("color", e.palette[s].color);
        // Pieces start invisible, and fadeInSlot brings them in later.
        piece->alpha = 0;
        v->insert(piece);
        palette.push_back({piece, {e.palette[s].type, e.palette[s].color}});
    }
    // The three lists are moved away here, so the code below reads the pieces from
    // board_->palette() and not from the local palette.
    board_->newPuzzle(puzzleScope(), std::move(shown), std::move(blanks), std::move(palette));
    // Placing waits until now because paletteX needs the board's count to choose the spacing.
    for (std::size_t s = 0; s < board_->palette().size(); ++s) {
        board_->palette()[s]->x = paletteX(s);
        board_->palette()[s]->y = paletteY();
    }
    placedLayer_->toFront();

    // The row and its palette, at rest, go into the room between the controls as one.
    std::vector<Bounds> rest{restBox(*boardFrame_, services().contentWidth() / 2, rowY(), frameScale)};
    for (std::size_t s = 0; s < board_->palette().size(); ++s)
        rest.push_back(restBox(*board_->palette()[s], paletteX(s), paletteY(), paletteScale));
    // The three layers get the same fit; one left out would come apart from the others, as with
    // placed pieces that no longer meet their blanks.
    placeInRoom(rest, {layer(), fixedLayer_.get(), placedLayer_.get()});

    // The frame and the shown cells rise from below; the blanks wait at their places.
    slideIn(rising, SlideGroup::Move);
    // The wait belongs to the puzzle's scope, as do the fades it starts, because they refer to
    // this puzzle's pieces.
    puzzleScope().after(paletteShowWait, [this] { fadeInSlot(0); });
}

// Queues one fade per piece from the given slot to the last, so slot 0 covers the whole palette.
void PatternRowGame::fadeInSlot(std::size_t slot) {
    std::vector<SequenceStep> fades;
    for (std::size_t s = slot; s < board_->palette().size(); ++s)
        fades.push_back({board_->palette()[s], TweenParams{.alpha = 1, .time = slotFadeTime, .easing = Easing::OutBack,
                                                           .tag = startLevelTransition}});
    puzzleScope().sequence(std::move(fades));
}

}  // namespace pebble
