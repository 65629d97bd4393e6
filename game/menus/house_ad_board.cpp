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

std::string textOf(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    return (it != record.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

// A picture from the temporary folder at the board's place, or nothing when the file is missing
// or is not a picture that can be shown.
std::shared_ptr<Image> makePicture(const Services& services, Group* parent, const char* fileName,
                                   std::function<bool(const TouchEvent&)> onTouch) {
    if (!services.files()) return nullptr;
    std::optional<std::string> bytes = services.files()->read(Folder::Temporary, fileName);
    if (!bytes || !looksLikePicture(*bytes)) return nullptr;
    auto picture = newImageRect(services.media(), nullptr, fileName, kPictureWidth, kPictureHeight, Folder::Temporary);
    if (picture->missing) return nullptr;
    picture->x = services.area().centerX();
    picture->y = services.area().centerY() + kPictureDrop;
    picture->onTouch = std::move(onTouch);
    if (parent) parent->insert(picture);
    return picture;
}

}  // namespace

bool looksLikePicture(std::string_view bytes) {
    // Measured from its header: a picture that claims more than the board could ever need is
    // refused before anything would decode it.
    auto size = pictureHeaderSize(bytes);
    return size && pictureSizeAllowed(*size);
}

struct HouseAdBoard::State {
    State(Context& context, Scene& menu) : context(context), menu(menu) {}

    Context& context;
    Scene& menu;
    std::weak_ptr<DisplayObject> group;
    std::shared_ptr<Image> picture;
    std::shared_ptr<Image> frame, shade;
    std::shared_ptr<Text> caption;
    std::string link;
    WaitSlot buildWait, rotation;
    std::weak_ptr<State> self;

    std::function<bool(const TouchEvent&)> touch() const {
        return [weak = self](const TouchEvent& e) {
            auto s = weak.lock();
            if (s && e.phase == TouchPhase::Began) {
                s->context.tags().log("tabloTouched");
                s->context.services().control().openLink(s->link);
            }
            return true;
        };
    }

    void rotate(int count) {
        auto g = std::static_pointer_cast<Group>(group.lock());
        if (!g || !picture) return;
        const char* name = kAdPictureNames[count % 3];  // 2, 3, 1, 2, ...
        auto next = makePicture(context.services(), g.get(), name, touch());
        if (!next) return;
        picture->removeSelf();
        picture = next;
        frame->toFront();
        shade->toFront();
        caption->toFront();
    }

    void build() {
        auto g = std::static_pointer_cast<Group>(group.lock());
        if (!g) return;  // the board left the screen before its build came due
        const Services& services = context.services();
        nlohmann::json record = context.records().loadSettings();
        link = textOf(record, "adsUrl");
        picture = makePicture(services, nullptr, kAdPictureNames[0], touch());
        if (picture) {
            double x = services.area().centerX(), y = services.area().centerY() + kPictureDrop;
            frame = newImage(services.media(), nullptr, "main/mainmenu/tablo_ad.png");
            frame->x = x;
            frame->y = y;
            frame->xScale = frame->yScale = kFrameScale;
            shade = newImage(services.media(), nullptr, "main/mainmenu/tablo_shade.png");
            shade->x = x;
            shade->y = y + kShadeDrop;
            shade->xScale = shade->yScale = kShadeScale;
            // One line across the band: a longer name is cut with an ellipsis. The stored name is
            // bounded again here, as it may have been saved by an older build that took any length.
            TextStyle style;
            style.font = "BHoma.ttf";
            style.size = kCaptionSize;
            style.width = kCaptionWidth;
            caption = newText(services.media(), nullptr, "", x, y + kCaptionDrop, style);
            fitTextHeight(*caption, capText(textOf(record, "adsAppName"), kMaxCaptionChars),
                          lineHeight(*caption) * 1.5);
            caption->setFillColor(0.35, 0.2, 0.08);
            for (const ObjectPtr& o : std::initializer_list<ObjectPtr>{picture, frame, shade, caption}) {
                g->insert(o);
                popInMenu(menu.scope(), o, 200, std::nullopt, 1000);
            }
        }
        // The rotation runs even without a board; it then changes nothing.
        rotation.startEvery(menu.scope(), kRotationMs, kRotationTicks, [this](int count) { rotate(count); });
    }

    void remove() {
        rotation.cancel();
        for (const ObjectPtr& o : std::initializer_list<ObjectPtr>{picture, caption, frame, shade})
            if (o) o->removeSelf();
        picture.reset();
        caption.reset();
        frame.reset();
        shade.reset();
        group.reset();
    }
};

HouseAdBoard::HouseAdBoard(Context& context, Scene& menu) : state_(std::make_shared<State>(context, menu)) {
    state_->self = state_;
}

HouseAdBoard::~HouseAdBoard() { state_->remove(); }

void HouseAdBoard::show(Group* boardGroup, bool firstShow) {
    State& s = *state_;
    s.remove();
    s.group = boardGroup ? boardGroup->shared_from_this() : std::weak_ptr<DisplayObject>();
    if (!firstShow) {
        s.build();
        return;
    }
    deleteAdPictures(s.context.services());
    getAdsFromServer(s.context.services(), s.context.records(), &s.context.menus().mainMenuAdExchange);
    s.buildWait.start(s.menu.scope(), kFirstBuildDelayMs, [&s] { s.build(); });
}

void HouseAdBoard::stop() {
    state_->rotation.cancel();
    state_->buildWait.cancel();
    cancelAdExchange(state_->context.services(), state_->context.menus().mainMenuAdExchange);
}

void HouseAdBoard::remove() { state_->remove(); }

}  // namespace pebble
