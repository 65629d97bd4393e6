/*
 * Builds the model and faded rows and works out what a tap does to a faded object. FadedRow::tap
 * asks fadedTapChange for the change, stores the new mark, then plays the sound and bounce and
 * returns the change for the level to add to its count.
 */
#include "game/marking/match_count_rows.h"

#include "game/frame/tap_bounce.h"

namespace pebble {

std::vector<std::shared_ptr<Image>> newModelRow(Media& media, const std::string& picture, const SlotMask& shown, double scale) {
    std::vector<std::shared_ptr<Image>> row;
    for (int slot = 1; slot <= rowSlots; ++slot) {
        auto img = newImage(media, nullptr, picture);
        img->xScale = img->yScale = scale;
        bool on = shown.count(slot) != 0;
        // A hidden slot keeps its place, so the mask decides where the shown ones stand.
        img->alpha = on ? 1 : 0;
        img->setField("name", "model");
        img->setField("slot", slot);
        img->setField("shown", on);
        row.push_back(img);
    }
    return row;
}

FadedRow::FadedRow(Media& media, const std::string& picture, double scale)
    : lit_(std::make_shared<std::vector<bool>>(rowSlots, false)) {
    for (int no = 1; no <= rowSlots; ++no) {
        auto img = newImage(media, nullptr, picture);
        img->xScale = img->yScale = scale;
        img->alpha = fadedAlpha;
        img->setField("name", "faded");
        img->setField("no", no);
        img->setField("tag", "1");
        // The reader shares the marks and does not point to the row, so it still works after the
        // row is moved or replaced. The index is taken before the push, so it runs from 0 while
        // "no" runs from 1.
        img->liveFields = [lit = lit_, i = objects_.size()](Json& f) { f["state"] = (*lit)[i] ? "on" : "off"; };
        objects_.push_back(img);
    }
}

int fadedTapChange(FadedForm form, bool lit) {
    if (!lit) return 1;
    return form == FadedForm::Toggling ? -1 : 0;
}

// Any other tag or state gives 0, so an object that is not part of a faded row never changes a
// count.
int fadedTapChange(FadedForm form, const std::string& tag, const std::string& state) {
    if (tag != "1" || (state != "on" && state != "off")) return 0;
    return fadedTapChange(form, state == "on");
}

int FadedRow::tap(Scope& scope, Feedback& feedback, std::size_t i, const FadedRowLook& look) {
    // This also covers a default-made row, which has no objects and a null lit_: every index
    // returns here before the marks are read.
    if (i >= objects_.size()) return 0;
    int change = fadedTapChange(look.form, static_cast<bool>((*lit_)[i]));
    if (change == 0) return 0;
    (*lit_)[i] = change > 0;
    auto& obj = objects_[i];
    if (look.selectSound) feedback.playSfx("sfx_select");
    tapBounce(scope, obj, look.scale, look.peak);
    obj->alpha = change > 0 ? 1 : fadedAlpha;
    return change;
}

}  // namespace pebble
