#include "game/marking/tally_table_game.h"

#include "game/frame/picture_sets.h"
#include "game/frame/slide_in.h"
#include "game/frame/tap_bounce.h"
#include "game/frame/tints.h"
#include "game/frame/transition_tags.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
// The table picture's columns, header and entry places, in pixels from its centre.
constexpr std::array<double, tallyColumns> columnPx{-172.5, -57.5, 57.5, 172.5};
constexpr double headerPx = -70, entryPx = 65;
constexpr double tableScale = 0.4;
constexpr double columnW = 44, columnH = 112;  // a column's box, header and entry place, in units

constexpr double boxSpacing = 46;  // the row of boxes stays clear of the picture on its left
constexpr double boxDigitScale = 0.25;
constexpr double headerScale = 0.27;
constexpr double entryScale = 0.27;
constexpr double holdMs = 500;

constexpr Color white{1, 1, 1};
constexpr double arrowRoom = 46;  // an arrow's width at the side and a little air
}  // namespace

TallyTableGame::TallyTableGame(const LevelInfo& info, Context& context) : LevelScene(info, context) {}

// The table as far right as the next arrow allows, the picture half-way between it and the back arrow.
double TallyTableGame::tableX() const {
    double half = tableFrame_ ? tableFrame_->width() * tableScale / 2 : 0;
    return services().contentWidth() - arrowRoom - half;
}
double TallyTableGame::pictureX() const {
    double half = tableFrame_ ? tableFrame_->width() * tableScale / 2 : 0;
    return (arrowRoom + tableX() - half) / 2;
}
double TallyTableGame::columnX(std::size_t c) const { return tableX() + columnPx[c] * tableScale; }
double TallyTableGame::boxX(std::size_t c) const { return tableX() + (static_cast<double>(c) - 1.5) * boxSpacing; }
double TallyTableGame::tableY() const { return services().contentHeight() / 2 - 10; }
double TallyTableGame::boxY() const { return tableY() + columnH / 2 + 38; }
double TallyTableGame::pictureY() const { return services().contentHeight() / 2 + 10; }

// Boxes at rest, in the scene's units.
Bounds TallyTableGame::pictureRest() const {
    double s = chartFrameScale * chartPictureScale;
    double hw = pictureFrame_->width() * s / 2, hh = pictureFrame_->height() * s / 2;
    return {pictureX() - hw, pictureY() - hh, pictureX() + hw, pictureY() + hh};
}
// The table's frame first, then its four boxes.
std::vector<Bounds> TallyTableGame::tableRest() const {
    std::vector<Bounds> parts;
    double hw = tableFrame_->width() * tableScale / 2, hh = tableFrame_->height() * tableScale / 2;
    parts.push_back({tableX() - hw, tableY() - hh, tableX() + hw, tableY() + hh});
    double bw = boxes_[0]->width() * tallyBoxScale / 2, bh = boxes_[0]->height() * tallyBoxScale / 2;
    for (std::size_t c = 0; c < tallyColumns; ++c) parts.push_back({boxX(c) - bw, boxY() - bh, boxX(c) + bw, boxY() + bh});
    return parts;
}

SelectThenPlace::Rules TallyTableGame::rules() {
    SelectThenPlace::Rules r;
    r.selectLook = [this](const ObjectPtr& box) { selectLook(box); };
    r.undoLook = [this](const ObjectPtr&) { restBoxes(); };
    r.makePlaced = [this](const ObjectPtr& box, const PieceValue&, std::size_t column) { return writeEntry(box, column); };
    r.isRight = [this](const Placement&, std::size_t column) {
        return column < tallyColumns && written_[column] == counts_[column];
    };
    r.showRight = [this](const std::vector<bool>& right) { showVerdict(true, right); };
    r.showWrong = [this](const std::vector<bool>& right) { showVerdict(false, right); };
    r.clearMarks = [this](bool) { clearVerdict(); };
    r.solved = [this](double ms, std::function<void()> atEnd) { return solvedPuzzle(ms, std::move(atEnd)); };
    r.rightHoldMs = r.wrongHoldMs = holdMs;
    return r;
}

void TallyTableGame::makeFixedObjects() {
    board_ = std::make_unique<SelectThenPlace>(ctx().feedback(), rules(), puzzle());
    pictureFrame_ = newChartFrame(services().media(), view());
    // The table and its boxes stand in the scene; the group only carries the room's fit, which is
    // none wherever they lie clear of the controls.
    tableFixed_ = newGroup(view());
    tableFrame_ = newImage(services().media(), tableFixed_.get(), "game/5-1/frame1.png");
    tableFrame_->xScale = tableFrame_->yScale = tableScale;
    tableFrame_->x = tableX();
    tableFrame_->y = tableY();
    tableFrame_->fill = white;
    tableFrame_->setField("name", "tableFrame");
    for (std::size_t c = 0; c < tallyColumns; ++c) {
        auto box = newImage(services().media(), tableFixed_.get(), numberBoxPicture);
        box->xScale = box->yScale = tallyBoxScale;
        box->x = boxX(c);
        box->y = boxY();
        box->fill = numberBoxBlue;
        box->setField("name", "box");
        box->setField("index", static_cast<int>(c) + 1);
        box->setField("no", static_cast<int>(c) + 1);
        board_->wirePiece(box);
        boxes_[c] = box;
    }
}

void TallyTableGame::generateLevel() {
    headers_.clear();
    digits_.clear();
    blocks_.clear();

    const TallyTableEntry& entry = this->entry(tallyTable());
    int index = entryNumber();
    counts_ = entry.counts;
    written_ = {};

    // The picture and the table with its boxes are each fitted into the room on their own, before
    // the boxes' slide, which then starts beyond the screen's own edge. The picture takes no taps
    // and may stand between the header buttons, where it keeps more of its size.
    pictureSpot_ = newGroup(layer());
    tableSpot_ = newGroup(layer());
    const std::vector<Bounds> table = tableRest();
    const Bounds leftOfTable{0, 0, table.front().xMin, services().contentHeight()};
    placeInRoom({pictureRest()}, {pictureSpot_.get()}, &leftOfTable);
    placeInRoom(table, {tableFixed_.get(), tableSpot_.get()});

    // The frame moves from the old picture into the new one.
    ChartPicture pic = buildChartPicture(services().media(), pictureSpot_.get(), pictureFrame_, entry.objects, pictureX(), pictureY());
    picture_ = pic.group;
    picture_->setField("entry", index);
    popIn(picture_, 500, chartPictureScale);

    // The blocks first: headers and entries lie above them, so a tap on either reaches the column.
    std::vector<ObjectPtr> blanks;
    for (std::size_t c = 0; c < tallyColumns; ++c) {
        auto block = newRect(tableSpot_.get(), columnX(c), tableY(), columnW, columnH);
        block->fill = wrongTint;
        block->alpha = 0;
        block->setField("name", "block");
        block->setField("number", static_cast<int>(c) + 1);
        block->setField("count", entry.counts[c]);
        board_->wireBlank(block, c);
        blocks_.push_back(block);
        blanks.push_back(block);
    }
    for (std::size_t c = 0; c < tallyColumns; ++c) {
        auto h = newImage(services().media(), tableSpot_.get(), chartItemPicture(entry.headers[c]));
        double s = headerScale * (c == tallyColumns - 1 ? entry.lastHeaderFactor : 1);
        h->xScale = h->yScale = s;
        h->x = columnX(c);
        h->y = tableY() + headerPx * tableScale;
        h->setField("name", c == tallyColumns - 1 ? "item_in_table_4" : "header");
        h->setField("kind", entry.headers[c]);
        h->setField("column", static_cast<int>(c) + 1);
        h->setField("entry", index);
        headers_.push_back(h);
    }
    board_->setBlanks(puzzleScope(), std::move(blanks));

    std::vector<SlideItem> rising;
    for (std::size_t c = 0; c < tallyColumns; ++c) {
        auto& box = boxes_[c];
        box->setField("no", static_cast<int>(c) + 1);
        auto d = newImage(services().media(), tableSpot_.get(), countDigit(static_cast<int>(c) + 1));
        d->xScale = d->yScale = boxDigitScale;
        d->setField("name", "num" + std::to_string(c + 1));
        digits_.push_back(d);
        rising.push_back({box, boxX(c), boxY(), SlideEdge::Bottom});
        rising.push_back({d, boxX(c), boxY(), SlideEdge::Bottom});
    }
    slideIn(rising, SlideGroup::Frame);
    // The written numbers go above everything of the table.
    entries_ = newGroup(tableSpot_.get());
}

void TallyTableGame::selectLook(const ObjectPtr& box) {
    ctx().feedback().playSfx("sfx_select");
    tapBounce(puzzleScope(), box, tallyBoxScale, tallyBoxPeak);
    restBoxes();
    box->fill = white;
}

void TallyTableGame::restBoxes() {
    for (auto& b : boxes_) b->fill = numberBoxBlue;
}

ObjectPtr TallyTableGame::writeEntry(const ObjectPtr& box, std::size_t column) {
    int no = 0;
    for (std::size_t c = 0; c < tallyColumns; ++c)
        if (boxes_[c] == box) no = static_cast<int>(c) + 1;
    if (column < tallyColumns) written_[column] = no;
    auto e = newImage(services().media(), entries_ ? entries_.get() : view(), countDigit(no));
    e->xScale = e->yScale = entryScale;
    e->x = columnX(column);
    e->y = tableY() + entryPx * tableScale;
    e->setField("name", "shape_temp" + std::to_string(column + 1));
    e->setField("no", no);
    e->setField("column", static_cast<int>(column) + 1);
    return e;
}

void TallyTableGame::showVerdict(bool right, const std::vector<bool>& columns) {
    tableFrame_->fill = right ? rightTint : wrongTint;
    if (right) {
        ctx().feedback().playPraise();
        return;
    }
    ctx().feedback().playWarning();
    for (std::size_t c = 0; c < blocks_.size() && c < columns.size(); ++c) {
        blocks_[c]->alpha = 1;
        blocks_[c]->fill = columns[c] ? rightTint : wrongTint;
    }
}

void TallyTableGame::clearVerdict() {
    tableFrame_->fill = white;
    for (auto& b : blocks_) {
        b->alpha = 0;
        b->fill = wrongTint;
    }
}

}  // namespace pebble
