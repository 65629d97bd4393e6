#include "game/marking/match_count_rows.h"

#include "game/frame/tap_bounce.h"

namespace pebble {

std::vector<std::shared_ptr<Image>> newModelRow(const std::string& picture, const SlotMask& shown, double scale) {
    std::vector<std::shared_ptr<Image>> row;
    for (int slot = 1; slot <= rowSlots; ++slot) {
        auto img = newImage(nullptr, picture);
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

std::vector<std::shared_ptr<Image>> newFadedRow(const std::string& picture, double scale) {
    std::vector<std::shared_ptr<Image>> row;
    for (int no = 1; no <= rowSlots; ++no) {
        auto img = newImage(nullptr, picture);
        img->xScale = img->yScale = scale;
        img->alpha = fadedAlpha;
        img->setField("name", "faded");
        img->setField("no", no);
        img->setField("tag", "1");
        img->setField("state", "off");
        row.push_back(img);
    }
    return row;
}

int fadedTapChange(FadedForm form, const std::string& tag, const std::string& state) {
    if (tag != "1") return 0;
    if (state == "off") return 1;
    if (state == "on" && form == FadedForm::Toggling) return -1;
    return 0;
}

namespace {
std::string textField(const DisplayObject& obj, const char* key) {
    Json v = obj.field(key);
    return v.is_string() ? v.get<std::string>() : std::string();
}
}  // namespace

int tapFadedObject(Scope& scope, Feedback& feedback, DisplayObject& obj, const FadedRowLook& look) {
    int change = fadedTapChange(look.form, textField(obj, "tag"), textField(obj, "state"));
    if (change == 0) return 0;
    if (look.selectSound) feedback.playSfx("sfx_select");
    tapBounce(scope, obj.shared_from_this(), look.scale, look.peak);
    obj.setField("state", change > 0 ? "on" : "off");
    obj.alpha = change > 0 ? 1 : fadedAlpha;
    return change;
}

int litObjects(const std::vector<std::shared_ptr<Image>>& row) {
    int n = 0;
    for (const auto& o : row)
        if (o && o->field("state") == "on") ++n;
    return n;
}

}  // namespace pebble
