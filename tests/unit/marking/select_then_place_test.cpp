// Select-then-place on a small board of three blanks: selection, placement, the judging of a
// full board, the holds of both verdicts and the taps they refuse.
#include <gtest/gtest.h>

#include "game/frame/level_table.h"
#include "game/marking/select_then_place.h"
#include "tests/unit/shell/heard_feedback.h"

using namespace pebble;

namespace {

struct Board {
    Loop loop;
    Scope scope{loop};
    HeardFeedback ears;
    Group view;
    std::vector<ObjectPtr> pieces;  // values "a", "b"
    std::vector<ObjectPtr> blanks;  // expect "a", "b", "a"
    std::vector<std::string> log;
    int builds = 0;
    // The level's loop the board stands on; without one of the test's own, an open one.
    PuzzleLoop open{*findLevel("game3-7"), [](int lo, int) { return lo; }};
    PuzzleLoop* levelLoop;
    std::unique_ptr<SelectThenPlace> board;

    explicit Board(PuzzleLoop* puzzle = nullptr, double wrongHold = 500) : levelLoop(puzzle ? puzzle : &open) {
        if (!puzzle) open.entering();
        SelectThenPlace::Rules r;
        r.selectLook = [this](const ObjectPtr& p) { log.push_back("select " + p->field("type").get<std::string>()); };
        r.undoLook = [this](const ObjectPtr&) { log.push_back("undo"); };
        r.makePlaced = [this](const ObjectPtr& p, const PieceValue&, std::size_t i) -> ObjectPtr {
            auto o = newRect(&view, blanks[i]->x, blanks[i]->y, 10, 10);
            o->fields = p->fields;
            return o;
        };
        r.showRight = [this](const std::vector<bool>&) { log.push_back("right"); };
        r.showWrong = [this](const std::vector<bool>& right) {
            std::string s = "wrong ";
            for (bool b : right) s += b ? '1' : '0';
            log.push_back(s);
        };
        r.clearMarks = [this](bool wasRight) { log.push_back(wasRight ? "clear right" : "clear wrong"); };
        // The level's end of a puzzle: after the hold the board clears, then the next is built.
        r.solved = [this](double ms, std::function<void()> atEnd) {
            return levelLoop->solved(scope, ms, [this, atEnd] {
                atEnd();
                ++builds;
                levelLoop->building();
                build();
                levelLoop->entering();
            });
        };
        r.wrongHoldMs = wrongHold;
        board = std::make_unique<SelectThenPlace>(ears, r, *levelLoop);
        for (const char* t : {"a", "b"}) {
            auto p = newRect(&view, 0, 100, 10, 10);
            p->setField("type", t);
            board->wirePiece(p, {t, ""});
            pieces.push_back(p);
        }
        build();
    }
    void build() {
        for (auto& b : blanks) b->removeSelf();
        blanks.clear();
        const char* expect[] = {"a", "b", "a"};
        std::vector<PieceValue> expected;
        for (int i = 0; i < 3; ++i) {
            expected.push_back({expect[i], ""});
            auto b = newRect(&view, 20.0 * i, 0, 10, 10);
            b->alpha = 0;
            b->setField("type", expect[i]);
            board->wireBlank(b, i);
            blanks.push_back(b);
        }
        board->setBlanks(scope, blanks, expected);
    }
    void tap(const ObjectPtr& o) { o->onTap(TapEvent{o->x, o->y, o.get()}); }
    void put(int piece, int blank) {
        tap(pieces[piece]);
        tap(blanks[blank]);
    }
    std::size_t onView() const { return view.numChildren(); }
};

}  // namespace

TEST(SelectThenPlace, ABlankTappedWithNothingSelectedChangesNothing) {
    Board b;
    auto before = b.onView();
    b.tap(b.blanks[0]);
    EXPECT_TRUE(b.log.empty());
    EXPECT_EQ(b.board->placed(0), nullptr);
    EXPECT_EQ(b.onView(), before);
    // A placement empties the selection: a second tap on a blank does nothing either.
    b.put(0, 0);
    b.tap(b.blanks[1]);
    EXPECT_EQ(b.board->placed(1), nullptr);
    EXPECT_EQ(b.board->selected(), nullptr);
}

TEST(SelectThenPlace, TheLastSelectionIsPlacedAndAFilledBlankTakesANewPiece) {
    Board b;
    b.tap(b.pieces[0]);
    b.tap(b.pieces[1]);
    b.tap(b.blanks[0]);
    ASSERT_NE(b.board->placed(0), nullptr);
    EXPECT_EQ(b.board->placed(0)->value.type, "b");
    EXPECT_EQ(b.log, (std::vector<std::string>{"select a", "select b", "undo"}));
    // Replacing it: one placed object on that blank, the board still filling.
    auto first = b.board->placed(0)->obj;
    b.put(0, 0);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(b.board->placed(0)->value.type, "a");
    b.put(1, 1);
    EXPECT_EQ(b.board->state(), BoardState::Filling);
    // The same piece may be placed again after a new selection, on the last empty blank.
    b.put(0, 2);
    EXPECT_EQ(b.board->state(), BoardState::RightVerdict);
}

TEST(SelectThenPlace, ARightBoardHoldsRefusesTapsThenBuildsTheNextPuzzle) {
    Board b;
    b.put(0, 0);
    b.put(1, 1);
    b.put(0, 2);
    EXPECT_EQ(b.log.back(), "right");
    auto placedObj = b.board->placed(2)->obj;
    // During the hold nothing is taken up or placed, and nothing is judged again.
    b.log.clear();
    b.tap(b.pieces[1]);
    b.tap(b.blanks[0]);
    EXPECT_TRUE(b.log.empty());
    EXPECT_EQ(b.board->selected(), nullptr);
    b.loop.advanceTo(499);
    EXPECT_EQ(b.builds, 0);
    b.loop.advanceTo(500);
    EXPECT_EQ(b.builds, 1);
    EXPECT_EQ(b.log, (std::vector<std::string>{"clear right"}));
    EXPECT_EQ(placedObj->parent(), nullptr);
    EXPECT_EQ(b.board->state(), BoardState::Filling);
    EXPECT_EQ(b.board->selected(), nullptr);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(b.board->placed(i), nullptr);
}

TEST(SelectThenPlace, AWrongBoardMarksItsRightBlanksThenEmptiesThemAll) {
    Board b;
    b.put(0, 0);  // right
    b.put(0, 1);  // wrong
    b.put(0, 2);  // right
    EXPECT_EQ(b.log.back(), "wrong 101");
    b.log.clear();
    b.tap(b.pieces[0]);
    b.tap(b.blanks[1]);
    EXPECT_TRUE(b.log.empty());
    b.loop.advanceTo(500);
    EXPECT_EQ(b.log, (std::vector<std::string>{"clear wrong"}));
    EXPECT_EQ(b.builds, 0);
    EXPECT_EQ(b.board->state(), BoardState::Filling);
    EXPECT_EQ(b.board->selected(), nullptr);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(b.board->placed(i), nullptr);
    // The same board fills again and is judged anew.
    b.put(0, 0);
    b.put(1, 1);
    b.put(0, 2);
    EXPECT_EQ(b.board->state(), BoardState::RightVerdict);
}

TEST(SelectThenPlace, WithoutAHoldAWrongBoardIsClearedInTheSameStep) {
    Board b(nullptr, 0);
    b.put(1, 0);
    b.put(1, 1);
    b.put(1, 2);
    EXPECT_EQ(b.log[b.log.size() - 2], "wrong 010");
    EXPECT_EQ(b.log.back(), "clear wrong");
    EXPECT_EQ(b.board->state(), BoardState::Filling);
    EXPECT_FALSE(b.board->full());
}

TEST(SelectThenPlace, APieceNotYetShownTakesNoTap) {
    Board b;
    b.pieces[0]->alpha = 0;
    b.tap(b.pieces[0]);
    EXPECT_EQ(b.board->selected(), nullptr);
    b.pieces[0]->alpha = 0.1;  // its fade has begun
    b.tap(b.pieces[0]);
    EXPECT_EQ(b.board->selected(), b.pieces[0]);
}

TEST(SelectThenPlace, TheLevelsPuzzleLoopGatesTapsAndClosesDuringVerdicts) {
    PuzzleLoop puzzle(*findLevel("game3-7"), [](int lo, int) { return lo; });
    puzzle.building();
    Board b(&puzzle);
    // While the level builds, its answers are closed.
    b.tap(b.pieces[0]);
    EXPECT_EQ(b.board->selected(), nullptr);
    puzzle.entering();
    b.put(1, 0);
    b.put(1, 1);
    b.put(1, 2);
    EXPECT_EQ(puzzle.state(), PuzzleState::Verdict);
    b.loop.advanceTo(500);
    EXPECT_EQ(puzzle.state(), PuzzleState::Playing);
    b.put(0, 0);
    b.put(1, 1);
    b.put(0, 2);
    EXPECT_EQ(puzzle.state(), PuzzleState::Solved);
    EXPECT_FALSE(puzzle.answersOpen());
    // The level gone during the hold: nothing is built afterwards.
    puzzle.end();
    b.loop.advanceTo(2000);
    EXPECT_EQ(b.builds, 0);
}

TEST(SelectThenPlace, WithoutALookASelectionPlaysTheSelectSoundOnAStoppedChannel) {
    Loop loop;
    Scope scope(loop);
    HeardFeedback ears;
    PuzzleLoop puzzle(*findLevel("game3-7"), [](int lo, int) { return lo; });
    puzzle.entering();
    SelectThenPlace board(ears, SelectThenPlace::Rules{}, puzzle);
    auto p = newRect(nullptr, 0, 0, 5, 5);
    board.setBlanks(scope, {newRect(nullptr, 0, 0, 5, 5)});
    board.selectPiece(p);
    std::vector<std::string> sounds;
    for (const auto& [name, channel] : ears.effects) sounds.push_back(name + "@" + std::to_string(channel));
    EXPECT_EQ(sounds, (std::vector<std::string>{"sfx_select@3"}));
    // Placed without a maker or a value: an empty value on a blank that expects none is right.
    p->setField("type", "x");
    EXPECT_TRUE(board.checkAnswer(0));
    EXPECT_EQ(board.state(), BoardState::RightVerdict);
}
