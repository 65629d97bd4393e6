#include "game/menus/house_ad_board.h"

#include <memory>
#include <optional>
#include <string>

#include "game/frame/pop_in.h"
#include "game/shell/context.h"
#include "game/shell/house_ads.h"
#include "game/shell/server_text.h"
#include "runtime/display/picture_header.h"
#include "runtime/display/text_fit.h"
#include "runtime/platform/app_control.h"
#include "runtime/platform/file_system.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {

constexpr double kPictureWidth = 160, kPictureHeight = 85;
constexpr double kPictureDrop = 15;     // a little below the centre of the screen
constexpr double kCaptionDrop = 56;     // in the frame's lower band
constexpr double kShadeDrop = 76;       // under the frame's lower edge
constexpr double kCaptionWidth = 150;   // within the frame's band, a little inside the picture's width
constexpr double kCaptionSize = 13;
constexpr double kFrameScale = 0.26, kShadeScale = 0.23;
constexpr double kFirstBuildDelayMs = 5000;
constexpr double kRotationMs = 4000;
constexpr int kRotationTicks = 20;

struct Board {
    ScopeRef scope;  // the main menu's; empty once that menu is gone
    Context* context = nullptr;  // the run's, which outlives every board
    std::weak_ptr<DisplayObject> group;
    std::shared_ptr<Image> picture;
    std::shared_ptr<Image> frame, shade;
    std::shared_ptr<Text> caption;
    std::string link;
    TimerHandle buildTimer, rotationTimer;
};

Board& board() {
    static Board b;
    return b;
}

std::string textOf(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    return (it != record.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

bool pictureTouched(const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) {
        if (board().context) board().context->tags().log("tabloTouched");
        if (board().context) board().context->services().control().openLink(board().link);
    }
    return true;
}

// A picture from the temporary folder at the board's place, or nothing when the file is missing
// or is not a picture that can be shown.
std::shared_ptr<Image> makePicture(const Services& services, Group* parent, const char* fileName) {
    if (!services.files()) return nullptr;
    std::optional<std::string> bytes = services.files()->read(Folder::Temporary, fileName);
    if (!bytes || !looksLikePicture(*bytes)) return nullptr;
    auto picture = newImageRect(services.media(), nullptr, fileName, kPictureWidth, kPictureHeight, Folder::Temporary);
    if (picture->missing) return nullptr;
    picture->x = services.area().centerX();
    picture->y = services.area().centerY() + kPictureDrop;
    picture->onTouch = pictureTouched;
    if (parent) parent->insert(picture);
    return picture;
}

void rotate(int count) {
    Board& b = board();
    auto group = std::static_pointer_cast<Group>(b.group.lock());
    if (!group || !b.picture || !b.context) return;
    const char* name = kAdPictureNames[count % 3];  // 2, 3, 1, 2, ...
    auto next = makePicture(b.context->services(), group.get(), name);
    if (!next) return;
    b.picture->removeSelf();
    b.picture = next;
    b.frame->toFront();
    b.shade->toFront();
    b.caption->toFront();
}

void build() {
    Board& b = board();
    b.buildTimer = {};
    auto group = std::static_pointer_cast<Group>(b.group.lock());
    Scope* scope = b.scope.get();
    if (!group || !scope || !b.context) return;  // the board left the screen before its build came due
    nlohmann::json record = b.context->records().loadSettings();
    b.link = textOf(record, "adsUrl");
    b.picture = makePicture(b.context->services(), nullptr, kAdPictureNames[0]);
    if (b.picture) {
        double x = b.context->services().area().centerX(), y = b.context->services().area().centerY() + kPictureDrop;
        b.frame = newImage(b.context->services().media(), nullptr, "main/mainmenu/tablo_ad.png");
        b.frame->x = x;
        b.frame->y = y;
        b.frame->xScale = b.frame->yScale = kFrameScale;
        b.shade = newImage(b.context->services().media(), nullptr, "main/mainmenu/tablo_shade.png");
        b.shade->x = x;
        b.shade->y = y + kShadeDrop;
        b.shade->xScale = b.shade->yScale = kShadeScale;
        // One line across the band: a longer name is cut with an ellipsis. The stored name is
        // bounded again here, as it may have been saved by an older build that took any length.
        TextStyle style;
        style.font = "BHoma.ttf";
        style.size = kCaptionSize;
        style.width = kCaptionWidth;
        b.caption = newText(b.context->services().media(), nullptr, "", x, y + kCaptionDrop, style);
        fitTextHeight(*b.caption, capText(textOf(record, "adsAppName"), kMaxCaptionChars),
                      lineHeight(*b.caption) * 1.5);
        b.caption->setFillColor(0.35, 0.2, 0.08);
        for (const ObjectPtr& o : std::initializer_list<ObjectPtr>{b.picture, b.frame, b.shade, b.caption}) {
            group->insert(o);
            popInMenu(*scope, o, 200, std::nullopt, 1000);
        }
    }
    // The rotation runs even without a board; it then changes nothing.
    scope->cancel(b.rotationTimer);
    b.rotationTimer = scope->every(kRotationMs, kRotationTicks, rotate);
}

}  // namespace

bool looksLikePicture(std::string_view bytes) {
    // Measured from its header: a picture that claims more than the board could ever need is
    // refused before anything would decode it.
    auto size = pictureHeaderSize(bytes);
    return size && pictureSizeAllowed(*size);
}

void showHouseAdBoard(Context& context, Scene& menu, Group* boardGroup, bool firstShow) {
    Board& b = board();
    removeHouseAdBoard();
    b.scope = menu.scope().ref();
    b.context = &context;
    b.group = boardGroup ? boardGroup->shared_from_this() : std::weak_ptr<DisplayObject>();
    if (!firstShow) {
        build();
        return;
    }
    deleteAdPictures(context.services());
    getAdsFromServer(context.services(), context.records(), AdRequester::MainMenu);
    menu.scope().cancel(b.buildTimer);
    b.buildTimer = menu.scope().after(kFirstBuildDelayMs, build);
}

void stopHouseAdBoard() {
    Board& b = board();
    if (Scope* scope = b.scope.get()) {
        scope->cancel(b.rotationTimer);
        scope->cancel(b.buildTimer);
    }
    b.rotationTimer = b.buildTimer = {};
    if (b.context) cancelMainMenuAdExchange(b.context->services());
}

void removeHouseAdBoard() {
    Board& b = board();
    if (Scope* scope = b.scope.get()) scope->cancel(b.rotationTimer);
    b.rotationTimer = {};
    for (const ObjectPtr& o : std::initializer_list<ObjectPtr>{b.picture, b.caption, b.frame, b.shade})
        if (o) o->removeSelf();
    b.picture.reset();
    b.caption.reset();
    b.frame.reset();
    b.shade.reset();
    b.group.reset();
}

}  // namespace pebble
