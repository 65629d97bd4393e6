#pragma once
// The frame of every level: background, header buttons, arrows, the question once the level is
// on screen, the ways out, the hand-over at the end of a home and the life cycle. A kind of level
// derives from it with its fixed objects, its puzzle table and its generateLevel.
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/level_table.h"
#include "game/frame/pop_in.h"
#include "game/frame/press_button.h"
#include "game/frame/puzzle_loop.h"
#include "game/frame/room_fit.h"
#include "game/frame/slide_in.h"
#include "game/shell/context.h"
#include "runtime/scene/scene.h"

namespace pebble {

class LevelScene : public Scene {
public:
    // The level's row and the shell's context, handed in by the level's kind.
    LevelScene(const LevelInfo& level, Context& context);

    const LevelInfo& level() const { return level_; }
    Context& ctx() const { return ctx_; }
    const Services& services() const { return ctx_.services(); }
    // The number (from 1) of the table entry the current puzzle was built from.
    int entryNumber() const { return entryNumber_; }

    void create(const SceneEvent&) final;
    void show(const SceneEvent&) final;
    void hide(const SceneEvent& e) final { if (!destroyed_) onHide(e); }
    void destroy(const SceneEvent&) final;

    // The frame's actions.
    void goHome();
    void goNext();
    void goBack();

protected:
    // What a kind adds. Fixed objects go straight into view(); generateLevel builds the puzzle
    // of entry(table) into layer(), with its waits and transitions in puzzleScope().
    virtual void makeFixedObjects() {}
    virtual void generateLevel() {}
    // Only a level that builds an opening of its own in create (no first puzzle).
    virtual void buildOpening() {}
    // Extra clean-up of the kind; the scope's timers and transitions are cancelled anyway.
    virtual void onDestroy() {}
    // After the frame's own show and hide work, for a kind that animates its opening.
    virtual void onShow(const SceneEvent&) {}
    virtual void onHide(const SceneEvent&) {}

    PuzzleLoop& puzzle() { return puzzle_; }
    // Builds the next puzzle now: the puzzle before goes whole (its layer with its objects, its
    // scope with its waits and transitions), then generateLevel fills a new layer, which lies
    // where a puzzle's objects go (the first under the arrows, later ones above everything).
    void buildPuzzle();
    // The current puzzle's layer and scope (before the first puzzle, the view and the level's).
    Group* layer() const { return layer_ ? layer_.get() : view(); }
    Scope& puzzleScope() const { return puzzleScope_ ? *puzzleScope_ : scope(); }

    // The boxes of the header buttons and the arrows, in content units.
    std::vector<Bounds> controlBoxes() const;
    // The frame's one rule for a cluster of the puzzle (its boxes at rest, at the places the
    // kind's numbers give): none where they fit, else the move and scale that fits the cluster
    // as a whole into the room between the controls (game/frame/room_fit.h).
    RoomFit fitToRoom(const std::vector<Bounds>& parts, const Bounds* within = nullptr) const;
    // The same rule applied to the groups that hold the cluster (the puzzle's layer, a group of
    // the kind's fixed objects, the group of its placed pieces): `restParts` are the cluster's
    // boxes at rest in the groups' own units, the places the kind's numbers give. Every group gets
    // the fit (none where the parts fit as they are); the fit is returned. Call it before the
    // entrance: slideIn then starts the cluster's objects beyond the screen's own edge.
    RoomFit placeInRoom(const std::vector<Bounds>& restParts, const std::vector<Group*>& groups,
                        const Bounds* within = nullptr);

    // The kind's table entry for the puzzle being built; the entry after it is drawn and kept.
    // A table that does not match the level's row is a fault of the tables: it throws.
    template <class Table>
    const auto& entry(const Table& table) {
        return table[static_cast<std::size_t>(takeEntryNumber(static_cast<int>(std::size(table))) - 1)];
    }
    // A tap on an answer object, heard only while the puzzle takes answers: silent once the
    // puzzle is solved, while a verdict shows and after the level's end.
    void onAnswerTap(DisplayObject& obj, std::function<void()> answer);
    // The completing answer: closes the puzzle and builds the next after the kind's delay (a
    // board's `atEnd` clearing it just before). The wait is the level's: it ends in the next puzzle.
    TimerHandle solvedPuzzle(double delayMs = 500, std::function<void()> atEnd = {});
    // The shared entrances with this level's defaults, run in the current puzzle's scope.
    TimerHandle popIn(const ObjectPtr& obj, double delayMs, std::optional<double> target = std::nullopt);
    TimerHandle popInRow(const std::vector<ObjectPtr>& row, double target = 0.8, double waitMs = 0);
    TimerHandle slideIn(const std::vector<SlideItem>& items, SlideGroup group, std::function<void()> onMove = {});

    std::shared_ptr<Image> background;
    PressButton homeButton, replayButton;
    std::shared_ptr<Image> next_button, back_button;

private:
    void makeHeaderButtons();
    void makeArrows();
    void putArrows();
    void onHeaderAction(const std::string& type);
    int takeEntryNumber(int tableSize);

    const LevelInfo& level_;
    Context& ctx_;
    PuzzleLoop puzzle_;
    std::shared_ptr<Group> layer_;
    std::unique_ptr<Scope> puzzleScope_;
    int entryNumber_ = 0;
    bool destroyed_ = false;
    TimerHandle question_;  // this level's own first question, while it waits
};

}  // namespace pebble
