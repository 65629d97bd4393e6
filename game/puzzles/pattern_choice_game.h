#pragma once
// patternChoiceGame: a strip of nine cells shows a unit of three colours twice; the child taps the
// one of three options that shows the unit once more.
#include <array>
#include <memory>
#include <vector>

#include "game/frame/level_scene.h"
#include "game/puzzles/pattern_choice_table.h"

namespace pebble {

class PatternChoiceGame : public LevelScene {
public:
    PatternChoiceGame(const LevelInfo& info, Context& context);

protected:
    void makeFixedObjects() override;
    void generateLevel() override;

private:
    void onOptionTap(int option);
    double cellX(int cell) const;    // strip cells 1 to 9
    double optionX(int option) const;  // options 1 to 3
    double stripY() const;
    double optionsY() const;

    std::shared_ptr<Group> fixedLayer_;
    std::shared_ptr<Image> strip_;
    std::array<std::shared_ptr<Image>, 3> options_;
    std::vector<std::shared_ptr<Image>> squares_;  // the current puzzle's fifteen
    int rightOption_ = 0;
};

}  // namespace pebble
