// The pattern rows in process: the entrance's timing, the three levels' select looks, a wrong
// row's marks and its clearing, a right row's next build, game4-3's silent cycle, and 200 rows
// a level played by a child who places at random first.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "game/frame/level_scenes.h"
#include "game/frame/tints.h"
#include "game/puzzles/pattern_row_game.h"
#include "game/level_kinds.h"
#include "tests/unit/shell/heard_feedback.h"
#include "runtime/runtime.h"

using namespace pebble;

namespace {

// Answers each picture's size from fixed numbers, so the layout the tests measure does not hang on
// picture files.
class SizeMedia : public Media {
public:
    std::optional<std::pair<double, double>> imageSize(const std::string& path, Folder) override {
        if (path == "game/2-2/frame1.png") return std::make_pair(1123.0, 180.0);
        // With a start position of 0, rfind compares the beginning of the path only, so this is a
        // prefix test.
        if (path.rfind("game/4-3/", 0) == 0) return std::make_pair(180.0, 180.0);
        return std::make_pair(120.0, 120.0);
    }
    std::pair<double, double> textSize(const std::string&, const TextStyle& s) override { return {s.size, s.size}; }
};

// Member order matters: shell_ is built on rt_, and rt_ is handed a pointer to media_, so both are
// declared after what they use and destroyed before it.
class PatternRow : public ::testing::Test {
protected:
    SizeMedia media_;
    Runtime rt_{Options{}, ContentArea{480, 270}};
    HeardContext shell_{rt_};
    LevelKinds kinds_ = gameLevelKinds();
    // A reference to the listener's own list, so clearing it in a test really empties the record.
    std::vector<std::string>& heard = shell_.ears.heard;  // "praise", "warning" and the effects by name

    void SetUp() override {
        rt_.media = &media_;
        // An empty scene to go to, so that a test can leave a level before removing it.
        rt_.scenes.registerScene("gamemenu", [] { return std::make_unique<Scene>(); });
        registerLevelScenes(rt_, shell_.context, kinds_);
    }
    void TearDown() override {
        // Whatever is still scheduled in either scope is dropped here, before the members it might
        // use are destroyed.
        rt_.scenes.scope().cancelAll();
        rt_.appScope.cancelAll();
    }
    PatternRowGame& enter(const std::string& name) {
        rt_.scenes.gotoScene(name);
        auto* g = dynamic_cast<PatternRowGame*>(rt_.scenes.find(name));
        EXPECT_NE(g, nullptr);
        return *g;
    }
    // The touch goes through the stage at the object's own x and y, not to the object directly,
    // and no time passes between its two phases.
    void tap(const DisplayObject& o) {
        rt_.stage.touch(TouchPhase::Began, o.x, o.y);
        rt_.stage.touch(TouchPhase::Ended, o.x, o.y);
    }
    void advance(double ms) { rt_.loop.advanceBy(ms); }
    // The palette piece showing this piece (the first, when two show the same).
    const DisplayObject* piece(const PatternRowGame& g, const PatternPiece& p) {
        for (auto& o : g.board().palette())
            if (o->field("type") == p.type && o->field("color") == p.color) return o.get();
        return nullptr;
    }
    // The first piece that differs in type, colour or both, so it is wrong for the blank that
    // expects p; null when the whole palette shows p.
    const DisplayObject* pieceOtherThan(const PatternRowGame& g, const PatternPiece& p) {
        for (auto& o : g.board().palette())
            if (o->field("type") != p.type || o->field("color") != p.color) return o.get();
        return nullptr;
    }
    // Read from the blank cell's own fields rather than from the table, so a test can solve
    // whichever entry was built.
    PatternPiece expected(const PatternRowGame& g, std::size_t blank) {
        auto& c = *g.board().blanks()[blank].cell;
        return {c.field("type").get<std::string>(), c.field("color").get<std::string>()};
    }
    // A placement is two taps, one to take the piece up and one on the blank. A failed assertion
    // leaves only this helper, not the test that called it.
    void place(const DisplayObject* from, std::size_t blank, const PatternRowGame& g) {
        ASSERT_NE(from, nullptr);
        tap(*from);
        tap(*g.board().blanks()[blank].cell);
    }
    int placedCount(const PatternRowGame& g) {
        int n = 0;
        for (std::size_t i = 0; i < 3; ++i) n += g.board().core().placed(i) ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(PatternRow, TheRowRisesAt800AndThePaletteShowsFrom1300) {
    auto& g = enter("game2-2");
    double h = rt_.stage.contentHeight();
    const auto& frame = *g.board().frame();
    // Stops 10 ms short of 800, the last stretch in which the row must still be hidden.
    advance(790);
    // y grows downwards, so values beyond the content height lie below the screen.
    EXPECT_GT(frame.y - 65.0 / 2, h) << "the frame is out of sight";
    for (auto& c : g.board().shownCells()) EXPECT_GT(c->y, h);
    // A blank tapped before anything can be selected changes nothing.
    tap(*g.board().blanks()[0].cell);
    // Tapped after the blank on purpose: were this piece taken up while still hidden, the check
    // for a selection below would show it.
    tap(*g.board().palette()[0]);
    EXPECT_EQ(g.board().core().selected(), nullptr);
    EXPECT_EQ(placedCount(g), 0);
    EXPECT_TRUE(heard.empty());
    advance(510);  // 1300
    EXPECT_NEAR(frame.y, h / 2 + 15, 1e-6);
    // At 1300 the first piece is only about to show. 100 ms later it has begun while the second
    // has not, which proves that they appear one after another.
    EXPECT_EQ(g.board().palette()[0]->alpha, 0);
    advance(100);
    EXPECT_GT(g.board().palette()[0]->alpha, 0);
    EXPECT_EQ(g.board().palette()[1]->alpha, 0);
    // 400 ms for each of the six pieces, after which the last one must be fully shown as well.
    advance(6 * 400);
    for (auto& p : g.board().palette()) EXPECT_NEAR(p->alpha, 1, 1e-9);
    // The blanks never moved: they stand in cells 7 to 9 of the row, the shown cells in 1 to 6.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(g.board().blanks()[i].cell->x, g.board().shownCells()[i + 3]->x + 3 * 42, 1e-6);
}

TEST_F(PatternRow, SelectLooksOfTheResetAllAndTheResetUsedLevels) {
    for (const char* name : {"game2-2", "game3-4"}) {
        SCOPED_TRACE(name);
        auto& g = enter(name);
        advance(5000);
        const auto& pal = g.board().palette();
        tap(*pal[0]);
        advance(200);
        tap(*pal[1]);
        advance(200);
        bool resetAll = std::string(name) == "game2-2";
        // Selecting the second piece is what tells the levels apart: with a full reset the first
        // drops back to 0.4, otherwise it stays at 0.45 although it is no longer the selection.
        EXPECT_NEAR(pal[0]->xScale, resetAll ? 0.4 : 0.45, 1e-9);
        EXPECT_NEAR(pal[1]->xScale, 0.45, 1e-9);
        EXPECT_EQ(g.board().core().selected().get(), pal[1].get()) << "the second is the selection";
        tap(*g.board().blanks()[0].cell);
        ASSERT_NE(g.board().core().placed(0), nullptr);
        EXPECT_EQ(g.board().core().placed(0)->value.type, pal[1]->field("type"));
        EXPECT_NEAR(pal[1]->xScale, 0.4, 1e-9);
        EXPECT_NEAR(pal[0]->xScale, resetAll ? 0.4 : 0.45, 1e-9) << "left enlarged until itself placed";
        // Two selections give two sounds; placing the piece adds none, as a row with blanks left
        // is not judged.
        EXPECT_EQ(heard, (std::vector<std::string>{"sfx_select", "sfx_select"}));
        heard.clear();
        // The level is left first and then removed, so the next pass of the loop starts with the
        // menu as the current scene.
        rt_.scenes.gotoScene("gamemenu");
        rt_.scenes.removeScene(name);
    }
}

TEST_F(PatternRow, AWrongRowMarksItsRightBlanksThenTheRightRowBuildsTheNext) {
    auto& g = enter("game2-2");
    advance(5000);
    int first = g.entryNumber();
    auto* frame = g.board().frame().get();
    // Blank 7 wrong, 8 and 9 right.
    place(pieceOtherThan(g, expected(g, 0)), 0, g);
    place(piece(g, expected(g, 1)), 1, g);
    // Cleared after two placements, so the list below holds just the third: its selection and the
    // verdict it brings on.
    heard.clear();
    place(piece(g, expected(g, 2)), 2, g);
    EXPECT_EQ(heard, (std::vector<std::string>{"sfx_select", "warning"}));
    EXPECT_EQ(frame->fill, wrongTint);
    EXPECT_EQ(g.board().blanks()[0].block->alpha, 0);
    EXPECT_EQ(g.board().blanks()[1].block->alpha, 1);
    EXPECT_EQ(g.board().blanks()[2].block->alpha, 1);
    // The board takes no taps while the verdict shows.
    tap(*g.board().palette()[0]);
    EXPECT_EQ(g.board().core().selected(), nullptr);
    advance(500);
    EXPECT_EQ(frame->fill, noTint);
    // A wrong row is emptied as a whole, so the marked blanks 8 and 9 have to be filled again too.
    EXPECT_EQ(placedCount(g), 0) << "the right ones go too";
    EXPECT_EQ(g.board().placedLayer()->numChildren(), 0u);
    for (auto& b : g.board().blanks()) EXPECT_EQ(b.block->alpha, 0);
    EXPECT_EQ(g.entryNumber(), first) << "the same puzzle waits";
    double frameY = frame->y;

    heard.clear();
    for (std::size_t i = 0; i < 3; ++i) place(piece(g, expected(g, i)), i, g);
    EXPECT_EQ(heard, (std::vector<std::string>{"sfx_select", "sfx_select", "sfx_select", "praise"}));
    EXPECT_EQ(frame->fill, rightTint);
    EXPECT_EQ(frame->y, frameY) << "the row only moves after a right row";
    // Nothing is taken up during the hold, nor carried into the next puzzle.
    tap(*g.board().palette()[0]);
    // 499 ms and then 1 ms pin the hold to exactly 500: the old entry must still stand after the
    // first step and be gone after the second.
    advance(499);
    EXPECT_EQ(g.entryNumber(), first);
    advance(1);
    // Relies on the next entry differing from the one just solved; a draw that could repeat it
    // would make this fail now and then.
    EXPECT_NE(g.entryNumber(), first);
    EXPECT_EQ(frame->fill, noTint);
    EXPECT_EQ(g.board().core().selected(), nullptr);
    EXPECT_EQ(placedCount(g), 0);
    EXPECT_GT(frame->y, rt_.stage.contentHeight()) << "the new row drops out of sight";
}

TEST_F(PatternRow, AWrongRowWithNoRightBlankOnlyTurnsTheFrameRed) {
    auto& g = enter("game2-2");
    advance(5000);
    // Each blank gets a piece that differs in one field or both.
    for (std::size_t i = 0; i < 3; ++i) place(pieceOtherThan(g, expected(g, i)), i, g);
    EXPECT_EQ(g.board().frame()->fill, wrongTint);
    for (auto& b : g.board().blanks()) EXPECT_EQ(b.block->alpha, 0);
}

TEST_F(PatternRow, OnePieceMustBeTakenUpAgainForASecondBlank) {
    auto& g = enter("game3-4");
    // Walk the draws until entry 4 (t red, t red, c yellow) is built.
    for (int guard = 0; g.entryNumber() != 4 && guard < 200; ++guard) {
        // Solving the current row is the only way to get another one built. The guard ends the
        // walk after 200 rows, and the assertion after it then reports the failure.
        advance(5000);
        for (std::size_t i = 0; i < 3; ++i) place(piece(g, expected(g, i)), i, g);
        advance(500);
    }
    ASSERT_EQ(g.entryNumber(), 4);
    advance(5000);
    const DisplayObject* red = piece(g, {"t", "red"});
    tap(*red);
    tap(*g.board().blanks()[0].cell);
    // Tapped without going back to the palette: the first placement used up the selection, so this
    // blank must stay empty.
    tap(*g.board().blanks()[1].cell);
    EXPECT_NE(g.board().core().placed(0), nullptr);
    EXPECT_EQ(g.board().core().placed(1), nullptr) << "nothing was selected any more";
    // The palette piece itself is not used up, which is why the same pointer can be placed in the
    // second blank below.
    place(red, 1, g);
    place(piece(g, {"c", "yellow"}), 2, g);
    EXPECT_EQ(g.board().frame()->fill, rightTint);
}

TEST_F(PatternRow, TheLeafLevelCyclesSilentlyAndMarksNoBlanks) {
    auto& g = enter("game4-3");
    std::vector<int> entries;
    for (int k = 0; k < 4; ++k) {
        entries.push_back(g.entryNumber());
        advance(3000);
        if (k == 0) {
            // A wrong row: only the frame turns red, and nothing is heard.
            for (std::size_t i = 0; i < 3; ++i) place(pieceOtherThan(g, expected(g, i)), i, g);
            EXPECT_EQ(g.board().frame()->fill, wrongTint);
            // This level has no mark objects at all, while the other levels keep theirs at alpha 0
            // until they are needed.
            for (auto& b : g.board().blanks()) EXPECT_EQ(b.block, nullptr);
            advance(500);
        }
        for (std::size_t i = 0; i < 3; ++i) place(piece(g, expected(g, i)), i, g);
        EXPECT_EQ(g.board().frame()->fill, rightTint);
        advance(500);
    }
    // The entry is noted once per solved row. The wrong row in the first round does not move the
    // cycle on, so 1 still leads to 2, and 3 leads back to 1.
    EXPECT_EQ(entries, (std::vector<int>{1, 2, 3, 1}));
    // The message is put together only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(heard.empty()) << heard.front();
    // The leaf row's blanks are the expected pictures; its pieces lie at the cell scale 0.2.
    EXPECT_EQ(static_cast<const Image&>(*g.board().blanks()[0].cell).path, "game/4-3/barg.png");
    EXPECT_NEAR(g.board().shownCells()[0]->xScale, 0.2, 1e-9);
}

TEST_F(PatternRow, TwoHundredRowsALevelThenNothingIsLeft) {
    // A fixed seed, so a failing row comes up again on the next run.
    std::mt19937 child(11);
    // The menu is entered before anything is counted, so its own objects belong to the starting
    // figures and not to the level's leftovers.
    rt_.scenes.gotoScene("gamemenu");
    advance(100);
    for (const char* name : {"game2-2", "game3-4", "game4-3"}) {
        SCOPED_TRACE(name);
        std::size_t timers = liveScopeTimers(), tweens = liveScopeTweens(), objects = liveDisplayObjects();
        auto& g = enter(name);
        int rights = 0, wrongs = 0;
        for (int row = 0; row < 200; ++row) {
            // Longer than the palette needs to show: 1300 + 6 * 400 = 3700 ms.
            advance(4000);
            // The range follows the palette, because the leaf level offers three pieces and the
            // other two offer six.
            std::uniform_int_distribution<int> slot(0, static_cast<int>(g.board().palette().size()) - 1), blank(0, 2);
            // Some stray placements, which may fill the row wrong (or by luck right).
            for (int k = std::uniform_int_distribution<int>(0, 4)(child); k > 0; --k) {
                tap(*g.board().palette()[static_cast<std::size_t>(slot(child))]);
                tap(*g.board().blanks()[static_cast<std::size_t>(blank(child))].cell);
            }
            if (g.board().core().state() == BoardState::RightVerdict) {
                ++rights;
                // Strays that happen to be right count as a finished row, and the hold has to run
                // out before the next row can be played.
                advance(500);
                continue;
            }
            if (g.board().core().state() == BoardState::WrongVerdict) {
                ++wrongs;
                advance(500);
            }
            // Right pieces from the left; the first may complete a row the strays filled wrong.
            for (int attempt = 0; attempt < 2 && g.board().core().state() != BoardState::RightVerdict; ++attempt) {
                // Stops as soon as a verdict falls. If strays left only blank 9 filled, and
                // wrongly, the right pieces in 7 and 8 complete a wrong row; it is cleared after
                // 500 ms, and the second attempt starts from empty blanks.
                for (std::size_t i = 0; i < 3 && g.board().core().state() == BoardState::Filling; ++i)
                    place(piece(g, expected(g, i)), i, g);
                if (g.board().core().state() == BoardState::WrongVerdict) {
                    ++wrongs;
                    advance(500);
                }
            }
            ASSERT_EQ(g.board().core().state(), BoardState::RightVerdict) << "row " << row + 1;
            ++rights;
            advance(500);
        }
        EXPECT_EQ(rights, 200);
        std::cout << name << ": 200 rows, " << wrongs << " wrong rows first\n";
        rt_.scenes.gotoScene("gamemenu");
        rt_.scenes.removeScene(name);
        advance(1000);
        // Compared only after the level has been left and removed and another second has run, so a
        // timer, tween or object still counted now was left behind by 200 rows.
        EXPECT_EQ(liveScopeTimers(), timers);
        EXPECT_EQ(liveScopeTweens(), tweens);
        EXPECT_EQ(liveDisplayObjects(), objects);
    }
}
