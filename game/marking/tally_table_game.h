#pragma once
// tallyTableGame: a picture of seven things of four kinds beside a table of four columns, each
// headed by one kind. The child takes up a number box and taps a column to write its count
// there; the full table is judged at once, and a wrong one shows which columns were right.
#include <array>
#include <memory>
#include <vector>

#include "game/frame/level_scene.h"
#include "game/marking/picture_chart_picture.h"
#include "game/marking/select_then_place.h"
#include "game/marking/tally_table_table.h"

namespace pebble {

class TallyTableGame : public LevelScene {
public:
    TallyTableGame(const LevelInfo& info, Context& context);

    // The board exists once the level is created.
    const SelectThenPlace* board() const { return board_.get(); }

protected:
    void makeFixedObjects() override;
    void generateLevel() override;

private:
    SelectThenPlace::Rules rules();
    void selectLook(const ObjectPtr& box);
    void restBoxes();
    ObjectPtr writeEntry(const ObjectPtr& box, std::size_t column);
    void showVerdict(bool right, const std::vector<bool>& columns);
    void clearVerdict();
    double tableX() const;
    double pictureX() const;
    double columnX(std::size_t c) const;
    double boxX(std::size_t c) const;
    double tableY() const;
    double boxY() const;
    double pictureY() const;
    Bounds pictureRest() const;
    std::vector<Bounds> tableRest() const;

    std::shared_ptr<Image> pictureFrame_, tableFrame_;
    std::array<std::shared_ptr<Image>, tallyColumns> boxes_;
    std::shared_ptr<Group> picture_;
    // What the room's fit moves: the table's frame and boxes, and in each puzzle's layer the
    // picture's group and the table's (headers, blanks, box digits, written numbers).
    std::shared_ptr<Group> tableFixed_, pictureSpot_, tableSpot_, entries_;
    std::vector<std::shared_ptr<Image>> headers_, digits_;
    std::vector<std::shared_ptr<Rect>> blocks_;
    // The puzzle's counts, column by column, and the number written into each column (0: none).
    std::array<int, tallyColumns> counts_{}, written_{};
    std::unique_ptr<SelectThenPlace> board_;  // made in create, for every puzzle of the level
};

}  // namespace pebble
