/*
 * Shows two framed rows, judges a tap on a frame against the entry's answer row, and slides both
 * rows away after a right one. The frames are made with their tap handlers in makeFixedObjects and
 * reused, while generateLevel makes new row pictures for each puzzle. generateLevel also stores
 * the fit in fit_, which unitsAtScreenX needs for the start and end of the slides. Tags count from
 * 1, array places from 0.
 */
#include "game/puzzles/repeating_row_game.h"

#include <cmath>

#include "game/frame/tints.h"
#include "game/frame/transition_tags.h"
#include "game/puzzles/rest_box.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
constexpr double frameScale = 0.4, pictureScale = 0.4;
constexpr double pictureGap = 55;
constexpr double rowsApart = 100;
constexpr double slideOutWait = 800;
constexpr double slideTime = 500;
// Leaves room for the exit: it starts at 800 and lasts 500, so it is over at 1300, 200 before the
// next puzzle.
constexpr double nextPuzzleMs = 1500;
}  // namespace

RepeatingRowGame::RepeatingRowGame(const LevelInfo& info, Context& context) : LevelScene(info, context) {}

// Tag 1 sits 50 above the middle and tag 2 sits 50 below it.
double RepeatingRowGame::rowY(int tag) const {
    return services().contentHeight() / 2 + (tag == 1 ? -0.5 : 0.5) * rowsApart;
}

double RepeatingRowGame::frameHalfWidth() const { return frames_[0]->width() * frameScale / 2; }

// Undoes the room's fit for x alone, so it must be called after placeInRoom has set fit_ for this
// puzzle.
double RepeatingRowGame::unitsAtScreenX(double x) const { return fit_.unplace(Vec2{x, 0}).x; }

void RepeatingRowGame::makeFixedObjects() {
    // The frames stand with the puzzle's rows wherever the room puts them.
    fixedLayer_ = newGroup(view());
    for (int tag = 1; tag <= 2; ++tag) {
        auto f = newImage(services().media(), fixedLayer_.get(), "game/1-6/frame.png");
        f->xScale = f->yScale = frameScale;
        f->x = services().contentWidth() / 2;
        f->y = rowY(tag);
        f->setField("name", "rowFrame");
        f->setField("tag", tag);
        // The tag is captured by value, so the handler stays right from puzzle to puzzle;
        // answerRow_ is read at the tap.
        onAnswerTap(*f, [this, tag] { onFrameTap(tag); });
        frames_[tag - 1] = f;
    }
}

void RepeatingRowGame::generateLevel() {
    // The frames outlive the puzzle, so the one tapped last would otherwise still wear its right
    // tint.
    for (auto& f : frames_) clearTint(*f);

    const RepeatingRowEntry& entry = this->entry(repeatingRowTable());
    answerRow_ = entry.answerRow;

    double w = services().contentWidth();
    for (int tag = 1; tag <= 2; ++tag) {
        auto row = newGroup(layer());
        for (int slot = 0; slot < 6; ++slot) {
            int item = entry.rows[tag - 1][slot];
            auto p = newImage(services().media(), row.get(), repeatingRowPicture(item));
            p->xScale = p->yScale = pictureScale;
            // Six slots are centred on the middle: slot 0 lies 2.5 * 55 = 137.5 to the left, slot
            // 5 as far to the right.
            p->x = w / 2 + (slot - 2.5) * pictureGap;
            p->y = rowY(tag);
            p->setField("name", "rowPicture");
            p->setField("row", tag);
            p->setField("slot", slot + 1);
            p->setField("item", item);
        }
        rows_[tag - 1] = row;
    }
    // Both framed rows, at rest, go into the room between the controls as one.
    std::vector<Bounds> rest;
    for (int tag = 1; tag <= 2; ++tag) rest.push_back(restBox(*frames_[tag - 1], w / 2, rowY(tag), frameScale));
    fit_ = placeInRoom(rest, {layer(), fixedLayer_.get()});

    std::vector<SlideItem> items;
    for (int tag = 1; tag <= 2; ++tag) {
        // The pictures already carry their screen places, so the row group rests at 0, while a
        // frame rests at its own centre.
        items.push_back({rows_[tag - 1], 0, 0, SlideEdge::Right});
        items.push_back({frames_[tag - 1], w / 2, rowY(tag), SlideEdge::Right});
    }
    slideIn(items, SlideGroup::Frame);
    // Rows wait a screen's width to the right of their places; frames just past the edge.
    for (int tag = 1; tag <= 2; ++tag) {
        // This follows slideIn so that these starting places are the ones that stand. A frame is
        // placed by its centre and needs half its width more to clear the edge.
        rows_[tag - 1]->x = unitsAtScreenX(w);
        frames_[tag - 1]->x = unitsAtScreenX(w) + frameHalfWidth();
    }
}

void RepeatingRowGame::onFrameTap(int tag) {
    // A wrong tap only sounds the warning; the puzzle stays as it is and can be answered again.
    if (tag != answerRow_) {
        ctx().feedback().playWarning();
        return;
    }
    ctx().feedback().playPraise();
    setTint(*frames_[tag - 1], rightTint);
    solvedPuzzle(nextPuzzleMs);
    puzzleScope().after(slideOutWait, [this] { slideOut(); });
}

void RepeatingRowGame::slideOut() {
    double w = services().contentWidth();
    auto move = [this](const ObjectPtr& o, double x) {
        // The tween gets a weak pointer, so it does not own the row or frame it moves.
        puzzleScope().to(std::weak_ptr<TweenTarget>(o),
                         TweenParams{.x = x, .time = slideTime, .easing = Easing::OutBack, .tag = frameTransition});
    };
    for (int tag = 1; tag <= 2; ++tag) {
        if (rows_[tag - 1]) move(rows_[tag - 1], unitsAtScreenX(-w));
        move(frames_[tag - 1], unitsAtScreenX(-w) - frameHalfWidth());
    }
}

}  // namespace pebble
