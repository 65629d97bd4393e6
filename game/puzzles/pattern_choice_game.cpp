/*
 * Shows a strip with its first six cells filled above three options of three squares each, and
 * waits for a tap on the option that carries the pattern on. The frames are made once and reused,
 * while each puzzle makes its own squares. A right tap ends the puzzle; a wrong one warns, shakes
 * and tints the frame for a moment and leaves the puzzle open.
 */
#include "game/puzzles/pattern_choice_game.h"

#include "game/frame/shake_object.h"
#include "game/frame/tap_bounce.h"
#include "game/frame/tints.h"
#include "game/puzzles/rest_box.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
constexpr double squareScale = 0.3;
constexpr double cellGap = 42;     // strip and option cells, centre to centre
constexpr double optionGap = 150;  // option centres
constexpr double stripBelowMiddle = 15;
constexpr double optionsBelowStrip = 75;
constexpr double wrongTintMs = 500;
constexpr double nextPuzzleMs = 500;
}  // namespace

PatternChoiceGame::PatternChoiceGame(const LevelInfo& info, Context& context) : LevelScene(info, context) {}

// Cell 5 is the middle of the nine, so cell 1 lies 4 * 42 = 168 left of the centre. Cells 7 to 9
// get no square.
double PatternChoiceGame::cellX(int cell) const { return services().contentWidth() / 2 + (cell - 5) * cellGap; }
double PatternChoiceGame::optionX(int option) const {
    return services().contentWidth() / 2 + (option - 2) * optionGap;
}
double PatternChoiceGame::stripY() const { return services().contentHeight() / 2 + stripBelowMiddle; }
double PatternChoiceGame::optionsY() const { return stripY() + optionsBelowStrip; }

void PatternChoiceGame::makeFixedObjects() {
    // The strip and the options stand with the puzzle's squares wherever the room puts them.
    fixedLayer_ = newGroup(view());
    strip_ = newImage(services().media(), fixedLayer_.get(), "game/2-2/frame1.png");
    strip_->xScale = strip_->yScale = patternFrameScale;
    strip_->x = services().contentWidth() / 2;
    strip_->y = stripY();
    strip_->setField("name", "strip");
    for (int n = 1; n <= 3; ++n) {
        auto o = newImage(services().media(), fixedLayer_.get(), "game/2-2/frame2.png");
        o->xScale = o->yScale = patternFrameScale;
        o->x = optionX(n);
        o->y = optionsY();
        o->setField("name", "option");
        o->setField("num", n);
        onAnswerTap(*o, [this, n] { onOptionTap(n); });
        options_[n - 1] = o;
    }
}

// Rest positions are gathered first and fitted into the room; only then do the squares join the
// layer and slide in, together with the frames kept from puzzle to puzzle.
void PatternChoiceGame::generateLevel() {
    squares_.clear();
    // A right frame turns white again as its puzzle gives way.
    for (auto& o : options_) clearTint(*o);

    const PatternChoiceEntry& entry = this->entry(patternChoiceTable());
    rightOption_ = entry.rightOption;

    std::vector<SlideItem> items;
    // Makes a square without a parent and records it twice: in squares_ for the layer, and in
    // items with its rest position for the slide.
    auto square = [&](const std::string& colour, double x, double y) {
        auto s = newImage(services().media(), nullptr, "game/2-2/2.png");
        s->xScale = s->yScale = squareScale;
        s->fill = namedColour(colour);
        s->setField("color", colour);
        squares_.push_back(s);
        items.push_back({s, x, y, SlideEdge::Bottom});
        return s;
    };
    for (int c = 0; c < 6; ++c) {
        auto s = square(entry.strip[c], cellX(c + 1), stripY());
        s->setField("name", "stripSquare");
        s->setField("cell", c + 1);
    }
    for (int n = 1; n <= 3; ++n) {
        for (int c = 0; c < 3; ++c) {
            // c - 1 runs from -1 to 1, which puts the middle square on the option's centre and the
            // others 42 to either side.
            auto s = square(entry.options[n - 1][c], optionX(n) + (c - 1) * cellGap, optionsY());
            s->setField("name", "optionSquare");
            s->setField("option", n);
            s->setField("cell", c + 1);
        }
    }
    // The strip and the options, at rest, go into the room between the controls as one.
    std::vector<Bounds> rest{restBox(*strip_, services().contentWidth() / 2, stripY(), patternFrameScale)};
    for (int n = 1; n <= 3; ++n) rest.push_back(restBox(*options_[n - 1], optionX(n), optionsY(), patternFrameScale));
    placeInRoom(rest, {layer(), fixedLayer_.get()});

    items.push_back({strip_, services().contentWidth() / 2, stripY(), SlideEdge::Bottom});
    for (int n = 1; n <= 3; ++n) items.push_back({options_[n - 1], optionX(n), optionsY(), SlideEdge::Bottom});
    for (auto& s : squares_) layer()->insert(s);
    slideIn(items, SlideGroup::Move);
}

// n must be 1 to 3: it indexes options_ and is compared with rightOption_, which counts from 1
// too.
void PatternChoiceGame::onOptionTap(int n) {
    auto& frame = options_[n - 1];
    if (n == rightOption_) {
        ctx().feedback().playPraise();
        setTint(*frame, rightTint);
        tapBounce(puzzleScope(), frame, patternFrameScale, patternOptionPeak);
        solvedPuzzle(nextPuzzleMs);
        return;
    }
    ctx().feedback().playWarning();
    // Passes the rest position rather than the frame's current x, which may be off centre while an
    // earlier shake is running.
    shakeObject(puzzleScope(), frame, optionX(n));
    setTint(*frame, wrongTint);
    // With a weak pointer the timer does not keep the frame alive, and it does nothing if the
    // frame is gone.
    std::weak_ptr<Image> weak = frame;
    // Each wrong tap clears its own frame, whatever taps came after it.
    puzzleScope().after(wrongTintMs, [weak] {
        if (auto f = weak.lock()) clearTint(*f);
    });
}

}  // namespace pebble
