// The fill-blanks board: its select looks and their undoing, placed copies, the frame's tints and
// the green fields behind right pieces of a wrong board.
#include <gtest/gtest.h>

#include "game/frame/level_table.h"
#include "game/frame/tints.h"
#include "game/puzzles/fill_blanks_board.h"
#include "game/puzzles/fill_blanks_colors.h"
#include "tests/unit/shell/heard_feedback.h"

using namespace pebble;

namespace {

// Makes a palette piece at scale 0.4, the size that the select looks must return to. The colour
// has to be one namedColor knows, as the result is dereferenced unchecked.
ObjectPtr piece(Group& view, const std::string& type, const std::string& color, double x) {
    auto p = newRect(&view, x, 200, 20, 20);
    p->fill = *namedColor(color);
    p->xScale = p->yScale = 0.4;
    p->setField("type", type);
    p->setField("color", color);
    return p;
}

// A board on a small view with a loop that the tests move by hand. The constructor enters the
// puzzle, creates the board, gives it the frame and builds the first puzzle. When a board is
// solved, the callback lets the board clear through atEnd, then counts and builds the next puzzle.
// The board is declared last, so it is destroyed before the view, puzzle and feedback it was
// given.
struct Fixture {
    Loop loop;
    Scope scope{loop};
    Group view;
    ObjectPtr frame = newRect(&view, 0, 0, 300, 100);
    std::vector<ObjectPtr> pieces;
    int builds = 0;
    HeardFeedback ears;
    // References into ears, which must be declared first, so tests can read the counts directly.
    int &praises = ears.praises, &warnings = ears.warnings;
    // The picker returns the lower bound each time, which keeps the puzzle's choices the same on
    // every run.
    PuzzleLoop puzzle{*findLevel("game3-7"), [](int lo, int) { return lo; }};
    std::unique_ptr<FillBlanksBoard> board;

    explicit Fixture(FillBlanksRules rules) {
        puzzle.entering();
        // The level's end of a puzzle: after the hold the board clears, then the next is built.
        board = std::make_unique<FillBlanksBoard>(ears, rules, &view, puzzle, [this](double ms, std::function<void()> atEnd) {
            return puzzle.solved(scope, ms, [this, atEnd] {
                atEnd();
                ++builds;
                puzzle.building();
                build();
                puzzle.entering();
            });
        });
        board->setFrame(frame);
        build();
    }
    // Blanks 7 to 9 expect t red, s green, t red; the palette offers t red, s green, t green.
    void build() {
        std::vector<FillBlanksBlank> blanks;
        const char* expect[][2] = {{"t", "red"}, {"s", "green"}, {"t", "red"}};
        for (int i = 0; i < 3; ++i) {
            // The block is made before its cell, so it lies behind it. It has the green tint from
            // the start, and only its alpha decides whether the mark shows.
            auto block = newRect(&view, 100.0 + 40 * i, 0, 42, 46);
            block->fill = rightTint;
            auto cell = newRect(&view, 100.0 + 40 * i, 0, 20, 20);
            // Blanks carry the numbers 7 to 9, but the tests and checkAnswer address them by index
            // 0 to 2.
            cell->setField("number", 7 + i);
            cell->setField("type", expect[i][0]);
            cell->setField("color", expect[i][1]);
            blanks.push_back({cell, block, cell->x, cell->y, 0, 0, {expect[i][0], expect[i][1]}, 7 + i});
        }
        // The new pieces replace the old pointers in f.pieces, so a test that needs an old piece
        // must keep its pointer before calling build().
        pieces = {piece(view, "t", "red", 0), piece(view, "s", "green", 50), piece(view, "t", "green", 100)};
        std::vector<PalettePiece> palette;
        for (auto& p : pieces) palette.push_back({p, {p->field("type"), p->field("color")}});
        board->newPuzzle(scope, {}, blanks, palette);
    }
    // Plays one move: p is an index into the palette and blank an index into the blanks. A piece
    // can be used again, as in the right board {0, 1, 0}.
    void put(int p, int blank) {
        board->selectPiece(pieces[p]);
        board->checkAnswer(blank);
    }
    double blockAlpha(int i) const { return board->blanks()[i].block->alpha; }
};

FillBlanksRules growRules(LookUndo undo) {
    FillBlanksRules r;
    r.look = SelectLook::GrowAndHold;
    r.undo = undo;
    return r;
}

}  // namespace

// Times given to advanceTo are absolute, so 200 is 100 ms after the second selection. A selected
// piece grows from 0.4 to 0.45 within 100 ms; the two blocks differ in when an enlarged piece goes
// back.
TEST(FillBlanksBoard, GrowAndHoldWithEachWayOfUndoingIt) {
    {
        Fixture f(growRules(LookUndo::ResetAll));
        f.board->selectPiece(f.pieces[0]);
        f.loop.advanceTo(100);
        EXPECT_DOUBLE_EQ(f.pieces[0]->xScale, 0.45);
        f.board->selectPiece(f.pieces[1]);
        f.loop.advanceTo(200);
        EXPECT_DOUBLE_EQ(f.pieces[0]->xScale, 0.4);  // only the last one stays enlarged
        EXPECT_DOUBLE_EQ(f.pieces[1]->xScale, 0.45);
        f.board->checkAnswer(0);
        EXPECT_DOUBLE_EQ(f.pieces[1]->xScale, 0.4);
    }
    {
        // Here only the piece that gets placed is reset, so piece 0 stays at 0.45 even after piece
        // 1 is used.
        Fixture f(growRules(LookUndo::ResetUsed));
        f.board->selectPiece(f.pieces[0]);
        f.loop.advanceTo(100);
        f.board->selectPiece(f.pieces[1]);
        f.loop.advanceTo(200);
        EXPECT_DOUBLE_EQ(f.pieces[0]->xScale, 0.45);  // left for another, it stays so
        f.board->checkAnswer(0);
        EXPECT_DOUBLE_EQ(f.pieces[1]->xScale, 0.4);
        EXPECT_DOUBLE_EQ(f.pieces[0]->xScale, 0.45);
        // A placement half-way through the grow still lands at the palette scale.
        f.board->selectPiece(f.pieces[2]);
        // The selection came at 200, so 250 is the middle of the grow. Moving on to 400 would
        // reveal a grow that kept running after the placement had reset the scale.
        f.loop.advanceTo(250);
        f.board->checkAnswer(1);
        f.loop.advanceTo(400);
        EXPECT_DOUBLE_EQ(f.pieces[2]->xScale, 0.4);
    }
}

TEST(FillBlanksBoard, APulseLeavesNoMarkAndAPlacedPieceIsACopyAtTheCellScale) {
    FillBlanksRules r;
    r.look = SelectLook::Pulse;
    // The pulse reaches this scale at 100 ms and is back at 0.4 by 200 ms, without a placement to
    // undo it.
    r.peakScale = 0.45;
    Fixture f(r);
    f.board->selectPiece(f.pieces[1]);
    f.loop.advanceTo(100);
    EXPECT_DOUBLE_EQ(f.pieces[1]->xScale, 0.45);
    f.loop.advanceTo(200);
    EXPECT_DOUBLE_EQ(f.pieces[1]->xScale, 0.4);
    f.board->checkAnswer(1);
    const Placement* p = f.board->core().placed(1);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->obj, nullptr);
    EXPECT_EQ(p->obj->parent(), &f.view);
    EXPECT_EQ(f.view.children().back(), p->obj);  // on top
    EXPECT_DOUBLE_EQ(p->obj->xScale, 0.3);
    EXPECT_EQ(p->obj->fill, (Color{0, 1, 0}));
    // The copy sits at the position of blank 1: 100 + 40 * 1 = 140.
    EXPECT_DOUBLE_EQ(p->obj->x, 140);
    EXPECT_EQ(p->value.type, "s");
    EXPECT_EQ(p->value.color, "green");
    // The piece stays in its slot.
    EXPECT_DOUBLE_EQ(f.pieces[1]->x, 50);
}

// In each row, pieces gives the palette index put into each blank, and blocks the alpha expected
// behind it. For {0, 1, 2} the last blank gets t green where t red is expected, so its type alone
// is not enough and the marks are {1, 1, 0}. A right board shows no marks, only the frame's tint.
TEST(FillBlanksBoard, VerdictsTintTheFrameAndMarkOnlyTheRightBlanks) {
    struct Case {
        const char* what;
        int pieces[3];
        bool right;
        double blocks[3];
    } cases[] = {
        {"right board", {0, 1, 0}, true, {0, 0, 0}},
        {"two right of three", {0, 1, 2}, false, {1, 1, 0}},
        {"none right", {1, 2, 1}, false, {0, 0, 0}},
        {"type right, colour wrong", {2, 1, 0}, false, {0, 1, 1}},
    };
    for (const auto& c : cases) {
        Fixture f{FillBlanksRules{}};
        // The third placement fills the board, and the verdict is given at once, before the loop
        // moves.
        for (int i = 0; i < 3; ++i) f.put(c.pieces[i], i);
        EXPECT_EQ(f.frame->fill, c.right ? rightTint : wrongTint) << c.what;
        EXPECT_EQ(f.praises, c.right ? 1 : 0) << c.what;
        EXPECT_EQ(f.warnings, c.right ? 0 : 1) << c.what;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(f.blockAlpha(i), c.blocks[i]) << c.what << " blank " << i;
        // A tap during the hold changes nothing.
        f.put(0, 2);
        // By 500 ms the hold is over and tint, marks and placements are cleared, whether the board
        // was right or wrong.
        f.loop.advanceTo(500);
        EXPECT_EQ(f.frame->fill, noTint) << c.what;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(f.blockAlpha(i), 0) << c.what;
        // A wrong board is emptied for another try at the same puzzle; only a right one leads to a
        // new build.
        EXPECT_EQ(f.builds, c.right ? 1 : 0) << c.what;
        // Still one verdict in total, so the tap made during the hold was not judged.
        EXPECT_EQ(f.praises + f.warnings, 1) << c.what;
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(f.board->core().placed(i), nullptr) << c.what;
        // Only the frame, the puzzle's blanks and blocks and the palette are left on the view.
        EXPECT_EQ(f.view.numChildren(), 1u + 6 + 3) << c.what;
    }
}

TEST(FillBlanksBoard, ARebuildTakesThePreviousPuzzlesObjectsAway) {
    Fixture f{FillBlanksRules{}};
    // Both pointers are taken before build() replaces the pieces and blanks, so the old objects
    // can still be asked for their parent.
    auto oldPiece = f.pieces[0];
    auto oldBlank = f.board->blanks()[0].cell;
    f.build();
    EXPECT_EQ(oldPiece->parent(), nullptr);
    EXPECT_EQ(oldBlank->parent(), nullptr);
    EXPECT_EQ(f.view.numChildren(), 1u + 6 + 3);
    // Blanks are invisible and take taps; blocks are hidden and take none.
    EXPECT_EQ(f.board->blanks()[0].cell->alpha, 0);
    // The cell takes taps despite its alpha of 0, so hitTestable has to be set apart from
    // visibility.
    EXPECT_TRUE(f.board->blanks()[0].cell->hitTestable);
    EXPECT_FALSE(f.board->blanks()[0].block->hitTestable);
}

TEST(FillBlanksBoard, NamedColours) {
    EXPECT_EQ(*namedColor("pink"), (Color{1, 0, 1}));
    EXPECT_EQ(*namedColor("brown"), (Color{0.8, 0.3, 0.05}));
    EXPECT_EQ(*namedColor("orange"), (Color{1, 0.4, 0}));
    // Names are case-sensitive: "red" is known, "Red" is not, and an unknown or empty name gives
    // no colour rather than a default.
    EXPECT_FALSE(namedColor("Red"));
    EXPECT_FALSE(namedColor(""));
}
