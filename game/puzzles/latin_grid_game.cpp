/*
 * Runs Latin-grid puzzles from a table: builds the cells and the palette, hands them to the board
 * that takes the placed pieces, then slides everything in. makeFixedObjects must run first, since
 * generateLevel uses the frames, the placed layer and the board made there. layout() gives the
 * rest positions that all the other steps share. A 3x3 grid lies straight in the puzzle's layer,
 * while a 4x4 grid sits with its frame in a shrunken group, so its cells have two sets of
 * coordinates.
 */
#include "game/puzzles/latin_grid_game.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/frame/tap_bounce.h"
#include "game/frame/tints.h"
#include "game/frame/transition_tags.h"
#include "game/puzzles/fill_blanks_colors.h"
#include "game/puzzles/rest_box.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {

constexpr double boardFrameScale = 0.36;
constexpr double frame2Scale = 0.2;
constexpr double cellStep = 47.5;     // 132 px of the grid pictures at 0.36
constexpr double gridGroupScale = 0.8;  // the 4x4 grid's group
constexpr double fourCellScale = 0.35;  // inside the group: 0.28 on screen

constexpr LatinGridSize defaultBlock{40, 40};


}  // namespace

// The table is kept by reference, so it must outlive the scene; those in latinGridTables() last
// until the program ends.
LatinGridGame::LatinGridGame(const LevelInfo& info, const LatinGridTable& table, Context& context)
    : LevelScene(info, context), table_(table) {}

// Worked out from the content size on each call. The 4x4 palette rests 183 to the right of its
// grid, the 3x3 palette 122 below.
LatinGridGame::Layout LatinGridGame::layout() const {
    double cx = services().contentWidth() / 2, cy = services().contentHeight() / 2;
    if (fourByFour()) return {cx - 98, cy + 5, cellStep, gridGroupScale, cx + 85, cy + 5, 40};
    // The grid above the middle, the palette under it.
    return {cx, cy - 40, cellStep, 1, cx, cy - 40 + 122, 60};
}

// Numbers start at 1, so one is taken off before dividing. In a 4x4 grid cell 7 is row 1, column 2
// counted from 0; with mid 1.5 and a step of 47.5 * 0.8 = 38 it lies 19 right of the grid's centre
// and 19 above it.
void LatinGridGame::cellOnScreen(int number, double& x, double& y) const {
    Layout l = layout();
    int n = table_.size;
    int row = (number - 1) / n, col = (number - 1) % n;
    double mid = (n - 1) / 2.0;
    x = l.gridX + (col - mid) * l.cellStep * l.gridScale;
    y = l.gridY + (row - mid) * l.cellStep * l.gridScale;
}

// Some of these closures capture this, so the board that keeps them must not outlive the game;
// board_ owns it and sees to that.
FillBlanksRules LatinGridGame::rules() {
    FillBlanksRules r;
    r.look = SelectLook::Pulse;
    r.undo = LookUndo::None;
    r.paletteScale = table_.paletteBounce.base;
    r.peakScale = table_.paletteBounce.peak;
    // Placed pieces lie outside the scaled grid group, so its scale is multiplied in here: 0.35 *
    // 0.8 = 0.28, the size the cells show at.
    r.cellScale = fourByFour() ? fourCellScale * gridGroupScale : 0.3;
    // Colour squares have no block behind a blank, so their verdict is shown by showColourVerdict
    // instead.
    r.rightBlankMarks = !colourCells();
    if (colourCells()) {
        r.makePlaced = [](const ObjectPtr& piece, const PieceValue&, const FillBlanksBlank& b) -> ObjectPtr {
            auto sq = newRect(nullptr, b.restX, b.restY, b.w, b.h);
            sq->fill = piece->fill;
            return sq;
        };
        r.showVerdict = [this](bool right, const std::vector<bool>&) { showColourVerdict(right); };
        r.clearVerdict = [](bool) {};
    } else if (table_.look == LatinGridLook::Apples) {
        // The apple of the selected colour, whatever picture the piece is.
        r.makePlaced = [this](const ObjectPtr&, const PieceValue& value, const FillBlanksBlank& b) -> ObjectPtr {
            auto a = newImage(services().media(), nullptr, valuePicture(value.color));
            a->xScale = a->yScale = 0.3;
            a->x = b.restX;
            a->y = b.restY;
            return a;
        };
    }
    return r;
}

void LatinGridGame::makeFixedObjects() {
    // The frames and the placed pieces stand with the puzzle's grid wherever the room puts them.
    fixedLayer_ = newGroup(view());
    boardFrame_ = newImage(services().media(), fixedLayer_.get(), table_.framePicture);
    boardFrame_->xScale = boardFrame_->yScale = boardFrameScale;
    boardFrame_->setField("name", "boardFrame");
    frame2_ = newImage(services().media(), fixedLayer_.get(), table_.paletteFramePicture);
    frame2_->xScale = frame2_->yScale = frame2Scale;
    clearTint(*frame2_);
    frame2_->setField("name", "frame2");
    // Placed pieces go on top of the level's view.
    placedLayer_ = newGroup(view());
    // placedLayer_ goes in as a raw pointer, so it has to exist by now. board_ is the last member
    // declared and so is destroyed before the layer.
    board_ = std::make_unique<FillBlanksBoard>(ctx().feedback(), rules(), placedLayer_.get(), puzzle(),
                                               [this](double ms, std::function<void()> atEnd) { return solvedPuzzle(ms, std::move(atEnd)); });
    board_->setFrame(boardFrame_);
}

// Returns a reference, so a missing value yields a static string rather than a temporary that
// would be gone on return.
const std::string& LatinGridGame::valuePicture(const std::string& value) const {
    static const std::string none;
    auto it = table_.valuePictures.find(value);
    return it != table_.valuePictures.end() ? it->second : none;
}

// The cell has no parent yet: makeCells sets its position and stackPuzzle its parent. at() throws
// if the table lists fewer sizes than cells.
ObjectPtr LatinGridGame::makeCell(int number, const std::string& value) const {
    ObjectPtr cell;
    if (colourCells()) {
        const LatinGridSize& s = table_.cellSizes.at(static_cast<std::size_t>(number - 1));
        cell = newRect(nullptr, 0, 0, s.w, s.h);
        cell->fill = namedColor(value).value_or(noTint);
    } else if (table_.look == LatinGridLook::Pictures) {
        cell = newImage(services().media(), nullptr, valuePicture(value));
        cell->xScale = cell->yScale = fourCellScale;
    } else {
        cell = newImage(services().media(), nullptr, valuePicture(value));
        cell->xScale = cell->yScale = 0.3;
    }
    return cell;
}

ObjectPtr LatinGridGame::makePiece(int slot, const std::string& value) const {
    ObjectPtr p;
    if (colourCells()) {
        p = newImage(services().media(), nullptr, table_.tintedPiecePicture);
        p->fill = namedColor(value).value_or(noTint);
        p->setField("color", value);
    } else if (table_.look == LatinGridLook::Pictures) {
        p = newImage(services().media(), nullptr, valuePicture(value));
        p->setField("type", value);
    } else {
        p = newImage(services().media(), nullptr, valuePicture(value));
        p->setField("type", "apple");
        p->setField("color", value);
    }
    p->xScale = p->yScale = table_.paletteBounce.base;
    p->setField("name", "palettePiece");
    p->setField("slot", slot);
    return p;
}

// Serves palette pieces and blanks alike, so the same value gives the same pair on both sides:
// "red" becomes {"apple", "red"} for apples and {"", "red"} for colour squares, while "cake"
// becomes {"cake", ""}.
PieceValue LatinGridGame::pieceValue(const std::string& value) const {
    switch (table_.look) {
        case LatinGridLook::Apples: return {"apple", value};
        case LatinGridLook::ColourSquares: return {"", value};
        case LatinGridLook::Pictures: break;
    }
    return {value, ""};
}

// The order matters: stackPuzzle and enterPuzzle ask the board for its palette, so newPuzzle comes
// before them, and the 4x4 group must exist before the cells are put in it.
void LatinGridGame::generateLevel() {
    const LatinGridEntry& entry = this->entry(table_.entries);
    const Layout l = layout();

    if (fourByFour()) {
        // The frame leaves the group of the puzzle before, which went with its layer.
        gridGroup_ = newGroup(layer());
        gridGroup_->insert(boardFrame_);
        gridGroup_->xScale = gridGroup_->yScale = gridGroupScale;
        gridGroup_->setField("name", "aks_group");
        boardFrame_->x = boardFrame_->y = 0;
    }
    Cells cells = makeCells(entry, l);
    std::vector<PalettePiece> palette;
    for (std::size_t i = 0; i < table_.palette.size(); ++i)
        palette.push_back({makePiece(static_cast<int>(i) + 1, table_.palette[i]), pieceValue(table_.palette[i])});
    board_->newPuzzle(puzzleScope(), cells.shown, cells.blanks, palette);
    stackPuzzle(cells.blocks);
    enterPuzzle(l);
}

// Reads the entry's values by index, so it must hold n * n of them. cells_ keeps every cell in
// number order, blank or not.
LatinGridGame::Cells LatinGridGame::makeCells(const LatinGridEntry& entry, const Layout& l) {
    Cells out;
    cells_.clear();
    int n = table_.size;
    double mid = (n - 1) / 2.0;
    for (int number = 1; number <= n * n; ++number) {
        const std::string& value = entry.cells[static_cast<std::size_t>(number - 1)];
        ObjectPtr cell = makeCell(number, value);
        int row = (number - 1) / n, col = (number - 1) % n;
        double sx, sy;
        cellOnScreen(number, sx, sy);
        // Inside the group a position is an unscaled offset from the centre: cell 1 gets -71.25,
        // which the group's 0.8 turns into the -57 of cellOnScreen.
        if (fourByFour()) {
            cell->x = (col - mid) * l.cellStep;
            cell->y = (row - mid) * l.cellStep;
        } else {
            cell->x = sx;
            cell->y = sy;
        }
        bool blank = std::find(entry.blanks.begin(), entry.blanks.end(), number) != entry.blanks.end();
        cell->setField("number", number);
        if (!blank) {
            cell->setField("name", "shownCell");
            out.shown.push_back(cell);
        } else {
            cell->setField("name", "blankCell");
            cell->setField(table_.field, value);
            if (table_.look == LatinGridLook::Apples) cell->setField("type", "apple");
            // The rest point is sx, sy even for a cell in the group, because placed pieces go into
            // placedLayer_, which does not share the group's scale.
            FillBlanksBlank b{cell, nullptr, sx, sy, 0, 0, pieceValue(value), number};
            if (colourCells()) {
                const LatinGridSize& s = table_.cellSizes.at(static_cast<std::size_t>(number - 1));
                b.w = s.w;
                b.h = s.h;
            } else {
                auto it = table_.blockSizes.find(number);
                const LatinGridSize& s = it != table_.blockSizes.end() ? it->second : defaultBlock;
                auto block = newRect(nullptr, sx, sy, s.w, s.h);
                block->fill = rightTint;
                block->setField("name", "block");
                block->setField("number", number);
                b.block = block;
                out.blocks.push_back(block);
            }
            out.blanks.push_back(b);
        }
        cells_.push_back(cell);
    }
    return out;
}

// 4x4 cells join the group because their positions are in its units; the blocks stay in the layer
// because theirs are in the puzzle's.
void LatinGridGame::stackPuzzle(const std::vector<ObjectPtr>& blocks) {
    // Bottom to top: the blocks, the cells, the palette.
    if (fourByFour()) {
        for (auto& c : cells_) gridGroup_->insert(c);
        for (auto& b : blocks) layer()->insert(b);
    } else {
        for (auto& b : blocks) layer()->insert(b);
        for (auto& c : cells_) layer()->insert(c);
    }
    const auto& pieces = board_->palette();
    for (auto& p : pieces) layer()->insert(p);

    placedLayer_->toFront();
}

void LatinGridGame::enterPuzzle(const Layout& l) {
    const auto& pieces = board_->palette();
    const double screenH = services().contentHeight();
    // The grid and its palette, at rest, go into the room between the controls as one.
    std::vector<Bounds> rest{restBox(*boardFrame_, l.gridX, l.gridY, boardFrameScale * l.gridScale),
                             restBox(*frame2_, l.paletteX, l.paletteY, frame2Scale)};
    std::vector<SlideItem> rising;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Centres the row on paletteX: three pieces at step 60 get offsets -60, 0 and 60, four at
        // step 40 get -60, -20, 20 and 60.
        double x = l.paletteX + (static_cast<double>(i) - (pieces.size() - 1) / 2.0) * l.paletteStep;
        rising.push_back({pieces[i], x, l.paletteY, SlideEdge::Bottom});
        rest.push_back(restBox(*pieces[i], x, l.paletteY, table_.paletteBounce.base));
    }
    const RoomFit fit =
        placeInRoom(rest, {layer(), fixedLayer_.get(), placedLayer_.get()});
    // The top and bottom edges of the screen in the puzzle's own units.
    const double top = fit.unplace(Vec2{0, 0}).y, bottom = fit.unplace(Vec2{0, screenH}).y;
    rising.push_back({frame2_, l.paletteX, l.paletteY, SlideEdge::Bottom});
    if (fourByFour()) {
        rising.push_back({gridGroup_, l.gridX, l.gridY, SlideEdge::Bottom});
        slideIn(rising, SlideGroup::Frame);
        // A group has no size of its own: it goes below the edge by its frame's height.
        gridGroup_->y = bottom + boardFrame_->height() * boardFrameScale * gridGroupScale;
        return;
    }
    std::vector<SlideItem> falling;
    falling.push_back({boardFrame_, l.gridX, l.gridY, SlideEdge::Top});
    // c->x and c->y still hold the rest position from makeCells, so they are read before the loop
    // below overwrites y.
    for (auto& c : cells_) falling.push_back({c, c->x, c->y, SlideEdge::Top});
    slideIn(falling, SlideGroup::Frame);
    // Everything of the grid starts one frame's height above the top edge.
    double frameH = boardFrame_->height() * boardFrameScale;
    // The frame and all the cells share this one starting height, so the rows draw apart on the
    // way down.
    for (auto& item : falling) item.obj->y = top - frameH;
    slideIn(rising, SlideGroup::Frame);
}

// A wrong verdict changes nothing here. On a right one the placed squares have to go, as they lie
// above the cells and would hide the green.
void LatinGridGame::showColourVerdict(bool right) {
    if (!right) return;
    // Nine green squares: the placed squares go, every cell turns green and the blanks show.
    for (std::size_t i = 0; i < board_->blanks().size(); ++i)
        if (const Placement* p = board_->core().placed(i); p && p->obj) p->obj->removeSelf();
    for (auto& c : cells_) {
        setTint(*c, rightTint);
        c->alpha = 1;
    }
}

}  // namespace pebble
