#pragma once
// The two rows that count by marking: a model row of five slots that shows a count by which
// slots it shows, and a faded row of five objects that the child lights one tap each. The match
// count levels light only; the count-left and make-five levels also unlight on a second tap.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/shell/feedback.h"
#include "runtime/core/scope.h"
#include "runtime/display/display.h"

namespace pebble {

inline constexpr int rowSlots = 5;
inline constexpr double fadedAlpha = 0.4;

// Slots 1 to 5 from the left that show the model's picture.
using SlotMask = std::set<int>;

// Five objects of one picture in slot order; a slot outside the mask stands invisible in its
// place. Fields: name "model", slot, shown. Not yet in any group, x and y left to the level.
std::vector<std::shared_ptr<Image>> newModelRow(Media& media, const std::string& picture, const SlotMask& shown, double scale);

enum class FadedForm {
    LightOnly,  // a lit object stays lit
    Toggling,   // a second tap unlights it
};

struct FadedRowLook {
    FadedForm form = FadedForm::LightOnly;
    double scale = 0.5;
    double peak = 0.55;
    bool selectSound = true;  // the select sound on each change
};

// What a tap does to a faded object: +1 lit, -1 unlit, 0 nothing.
int fadedTapChange(FadedForm form, bool lit);
// The same read from an object's fields: only a faded object (tag "1") in state "on" or "off".
int fadedTapChange(FadedForm form, const std::string& tag, const std::string& state);

// A puzzle's faded row: five objects and which of them are lit. The objects' fields show the
// same (state "on" or "off"), read from the row's marks, which they keep while they are shown.
class FadedRow {
public:
    FadedRow() = default;
    // Five unlit objects (alpha 0.4) with tag "1" and state "off"; fields name "faded", no 1 to
    // 5. Not yet in any group; the level gives each its tap listener.
    FadedRow(Media& media, const std::string& picture, double scale);

    const std::vector<std::shared_ptr<Image>>& objects() const { return objects_; }
    std::size_t size() const { return objects_.size(); }
    const std::shared_ptr<Image>& operator[](std::size_t i) const { return objects_[i]; }
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

    // The tap on object i: sound, bounce and the new state and alpha. Returns the change of the
    // lit count (+1, -1 or 0); with 0 nothing at all happened.
    int tap(Scope& scope, Feedback& feedback, std::size_t i, const FadedRowLook& look);

private:
    std::vector<std::shared_ptr<Image>> objects_;
    std::shared_ptr<std::vector<bool>> lit_;
};

}  // namespace pebble
