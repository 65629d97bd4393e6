/*
 * Builds the menu's pictures once and then runs them from the scene events. Creation keeps a
 * strict order, since the signs are placed around the scaled logo and the bottom row. Each show
 * first applies the music setting, restarts the clouds and the sun and builds the ad board; after
 * the change it does the logging and the version checks. Hide stops those motions first and takes
 * the board away once the change is done. Actions on the device go through the bridge, which may
 * be null, and are then skipped.
 */
#include "game/menus/main_menu.h"

#include <algorithm>
#include <ctime>
#include <tuple>

#include "game/bridge/bridge.h"
#include "game/frame/pop_in.h"
#include "game/frame/transition_tags.h"
#include "game/menus/back_key.h"
#include "game/menus/house_ad_board.h"
#include "game/menus/menu_calls.h"
#include "game/menus/menu_clouds.h"
#include "game/shell/music.h"
#include "game/menus/menu_tables.h"
#include "game/menus/toast.h"
#include "game/menus/version_alerts.h"
#include "game/shell/house_ads.h"
#include "game/shell/sounds.h"
#include "game/shell/update_check.h"
#include "game/shell/wall_clock.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {

// The text promises two seconds, which is the 2000 ms that supportHold waits; change both
// together.
const char* const supportText = "برای پشتیبانی ۲ ثانیه دکمه را نگه دارید";
const char* const volumeText = "صدای گوشیتو بلند تر کن که صدای\n تولا بلوم رو بهتر بشنوی";

constexpr double signScale = 0.3;
constexpr double signX = 96;
constexpr double captionRise = 26;  // the caption sits on the board, above the post
constexpr double logoScale = 0.31;
constexpr double logoLeastScale = 0.25;  // the logo drawn smaller on a low screen, never below this
constexpr double edgeGap = 2;            // between the menu's pictures and the edge or the buttons

// The logo comes to rest at centerY - 80 where it lies whole there; on a low screen (20:9, 21:9)
// it is drawn smaller until its top is on the screen, and where even its least size does not
// reach, it rests lower, its top at the edge.
double logoScaleFor(const Services& services, double pictureHeight) {
    // The greatest drawn height that still fits when centred at centerY - 80. With centerY 135 it
    // is 2 * (135 - 80 - 2) = 106: a picture 400 high gets 0.265, one 600 high would get 0.177 and
    // is held at 0.25.
    const double room = 2 * (services.area().centerY() - 80 - edgeGap);
    return std::clamp(room / pictureHeight, logoLeastScale, logoScale);
}

// Reads yScale, so the logo must have its final scale first. With centerY 135 and a logo 600 high
// at 0.25, the result is max(55, 2 + 75) = 77.
double logoRestY(const Services& services, const Image& logo) {
    return std::max(services.area().centerY() - 80, edgeGap + logo.height() * logo.yScale / 2);
}

// The top of the row of buttons along the bottom edge.
double bottomRowTop(const Services& services) {
    // The buttons stand with their lower edge on the screen's bottom, so the drawn height of one
    // gives the row's top; the first button's picture is measured for the whole row.
    return services.contentHeight() - services.media().pictureSize(bottomButtons.front().up).second * bottomButtonScale;
}

std::string localHour(const Services& services) {
    std::time_t t = static_cast<std::time_t>(wholeSeconds(services.wallSeconds()));
    std::tm tm{};
    localtime_r(&t, &tm);
    // Room for two digits and the terminator; tm_hour runs from 0 to 23.
    char buf[3];
    std::snprintf(buf, sizeof buf, "%02d", tm.tm_hour);
    return buf;
}

// The music switch lives in the record's `Setting` object; anything but false counts as on.
bool musicOn(const nlohmann::json& settings) {
    auto group = settings.find("Setting");
    if (group == settings.end() || !group->is_object()) return true;
    auto it = group->find("music");
    return it == group->end() || !(it->is_boolean() && !it->get<bool>());
}

// Anything that is not an object is replaced before it is indexed, because nlohmann::json throws
// when a string key is used on, say, an array or a number. Other keys of an existing `Setting`
// object are kept.
void setMusicSetting(nlohmann::json& settings, bool on) {
    if (!settings.is_object()) settings = nlohmann::json::object();
    if (!settings.contains("Setting") || !settings["Setting"].is_object()) settings["Setting"] = nlohmann::json::object();
    settings["Setting"]["music"] = on;
}

// A missing key and a value of another type both give an empty string, so callers need a single
// test.
std::string textField(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    return (it != record.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

}  // namespace

void loadMainMenuModule(Context& context) {
    if (context.started()) return;
    context.startUp();
    context.navigation().isMainMenuShown = true;
    // The listener keeps a reference, so the context must live as long as keys can arrive.
    context.services().setKeyListener([&context](const KeyEvent& e) { return onKeyEvent(context, e); });
}

// A null from find passes through dynamic_cast as null, so nothing happens when the menu does not
// exist.
void removeMainMenuBoard(SceneManager& scenes) {
    if (auto* menu = dynamic_cast<MainMenu*>(scenes.find("mainmenu"))) menu->removeBoard();
}

// Acts on the first phase alone, so the later phases of the same touch do not ask for the scene
// again; the return value is true for all phases.
bool gotoGameMenu(Context& context, const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) {
        context.feedback().playSfx("sfx_nextPage");
        context.services().scenes().gotoScene("gamemenu", SceneChange{Effect::SlideRight, 1000});
        context.tags().log("gotoGameMenu called in anyway");
    }
    return true;
}

// Changes scene on the first phase, but logs its tag in each phase and returns false.
bool gotoEduMenu(Context& context, const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) {
        context.feedback().playSfx("sfx_nextPage");
        context.services().scenes().gotoScene("edumenu", SceneChange{Effect::SlideLeft, 1000});
    }
    context.tags().log("gotoEduMenu called in anyway");
    return false;
}

MainMenu::MainMenu(Context& context) : ctx(context), adBoard(context, *this) {}

MainMenu::~MainMenu() = default;

void MainMenu::create(const SceneEvent&) {
    Media& media = ctx.services().media();
    const double w = ctx.services().contentWidth(), h = ctx.services().contentHeight();
    const double cx = ctx.services().area().centerX(), cy = ctx.services().area().centerY();

    soundGroup = newGroup(nullptr);
    soundGroup->liveFields = [this](Json& f) { f["name"] = musicPlays ? "sound" : "no_sound"; };

    nlohmann::json settings = ctx.records().loadSettings();
    // `adsUrl` serves as the mark that the defaults were written: if it is present, the other two
    // keys are not looked at. The defaults are the text "0", not a number.
    if (!settings.contains("adsUrl")) {
        settings["adsUrl"] = "0";
        settings["adsAppName"] = "0";
        settings["lastPlayedGame"] = "0";
        ctx.records().saveSettings(settings);
    }

    background = newImageRect(media, nullptr, "main/mainmenu/home.png", w, h);
    background->x = cx;
    background->y = cy;

    logo = newImage(media, nullptr, "main/mainmenu/logo.png");
    logo->xScale = logo->yScale = logoScaleFor(ctx.services(), logo->height());
    logo->x = cx;
    // A waiting place above the screen, where the logo stays until logoDrop brings it down. Its
    // resting height therefore has to come from logoRestY, not from y.
    logo->y = -100;
    logo->setField("name", "logo");
    logo->onTap = [this](const TapEvent&) {
        ctx.tags().push("clicked on tulaBloom or pebbleHop Logo", 1);
        ctx.tags().log("clicked on tulaBloom or pebbleHop Logo");
        return true;
    };
    // Needs the logo's picture and scale, so it must come after them.
    makeSigns(ctx.records().loadSettings());

    sun = newImage(media, nullptr, "main/mainmenu/sun.png");
    sun->xScale = sun->yScale = 0.4;
    sun->x = w - 52;
    sun->y = 44;
    sun->setField("name", "sun");
    logoDrop();
    std::tie(cloud1, cloud2) = newMenuClouds(media, nullptr, {70, 34}, {w - 150, 58});
    cloud1->setField("name", "cloud1");
    cloud2->setField("name", "cloud2");

    makeBottomButtons();

    // The objects were made without a parent and join the view here from back to front, the
    // background first. The part-two pair is null when there is no link, hence the test in the
    // loop.
    Group* v = view();
    for (const ObjectPtr& o : std::vector<ObjectPtr>{background, sun, cloud1, cloud2, logo, gameSign, lessonSign,
                                                      gameCaption, lessonCaption, partTwoSign, partTwoCaption}) {
        if (o) v->insert(o);
    }
    for (auto& b : buttons) {
        // The music switch goes in just before the apps button, the same place it has in the order
        // of the pop-ins.
        if (b.name == "apps") v->insert(soundGroup);
        v->insert(b.up);
        v->insert(b.down);
    }
    signWobble({gameSign, gameCaption, lessonSign, lessonCaption});
}

// Chooses between two layouts: with a part-two link the two left boards share one post side at
// fixed heights, without it the single left sign is placed by signY like the lesson sign.
void MainMenu::makeSigns(const nlohmann::json& settings) {
    Media& media = ctx.services().media();
    const double w = ctx.services().contentWidth(), cy = ctx.services().area().centerY();
    // A sign stands at centerY + 4, lower where its board would meet the logo at rest (a 5:4
    // screen), higher where its post would reach the buttons along the bottom (20:9, 21:9).
    const double logoHalfW = logo->width() * logo->xScale / 2, logoBottom = logoRestY(ctx.services(), *logo) + logo->height() * logo->yScale / 2;
    const double buttonsTop = bottomRowTop(ctx.services());
    // The limit set by the buttons is applied last and so wins over the logo's. With cy 160, halfH
    // 60, logoBottom 150 and buttonsTop 270, a sign beside the logo starts at 164, is lowered to
    // 212 and ends at 208. An overlap of up to 1 at the logo's side does not count as meeting it.
    auto signY = [&](const Image& sign, double x) {
        const double halfW = sign.width() * signScale / 2, halfH = sign.height() * signScale / 2;
        double y = cy + 4;
        if (x + halfW > ctx.services().area().centerX() - logoHalfW + 1 && x - halfW < ctx.services().area().centerX() + logoHalfW - 1)
            y = std::max(y, logoBottom + edgeGap + halfH);
        return std::min(y, buttonsTop - edgeGap - halfH);
    };
    const std::string link = textField(settings, "pebbleHop2Link");
    const bool partTwo = !link.empty();
    if (partTwo) {
        partTwoSign = newImage(media, nullptr, "main/mainmenu/tablo.png");
        partTwoSign->xScale = partTwoSign->yScale = signScale;
        partTwoSign->x = signX;
        partTwoSign->y = cy + 52;
        partTwoSign->setField("name", "partTwoSign");
        partTwoCaption = newEmbossedText(media, nullptr, "بخش دوم بازی", signX, partTwoSign->y - captionRise, "BHoma.ttf", 15);
        partTwoCaption->setField("name", "partTwoCaption");
        // Stays empty when the name is missing or is not text; the bridge then gets the link
        // without a package.
        std::optional<std::string> package;
        if (settings.contains("pebbleHop2PackageName") && settings["pebbleHop2PackageName"].is_string())
            package = settings["pebbleHop2PackageName"].get<std::string>();
        // Package and link are copied when the sign is made, so a later change of the settings
        // record does not reach this handler.
        partTwoCaption->onTouch = [this, package, link](const TouchEvent& e) {
            if (e.phase == TouchPhase::Began) {
                if (Bridge* b = ctx.deviceBridge()) b->openAppOrMarketPage(package, link);
            }
            return true;
        };
    }
    gameSign = newImage(media, nullptr, partTwo ? "main/mainmenu/tablo.png" : "main/mainmenu/tablo2.png");
    // A negative xScale mirrors the picture. signY works with signScale instead of the sign's own
    // xScale, so its half width stays positive for the mirrored sign too.
    gameSign->xScale = partTwo ? signScale : -signScale;
    gameSign->yScale = signScale;
    gameSign->x = signX;
    gameSign->y = partTwo ? cy - 40 : signY(*gameSign, signX);
    gameSign->setField("name", "gameSign");
    gameCaption = newEmbossedText(media, nullptr, "بخش اول بازی", signX, gameSign->y - captionRise, "BHoma.ttf", 16);
    lessonSign = newImage(media, nullptr, "main/mainmenu/tablo2.png");
    lessonSign->xScale = lessonSign->yScale = signScale;
    lessonSign->x = w - signX;
    lessonSign->y = signY(*lessonSign, w - signX);
    lessonSign->setField("name", "lessonSign");
    lessonCaption = newEmbossedText(media, nullptr, "بخش آموزش", w - signX, lessonSign->y - captionRise, "BHoma.ttf", 16);
    gameSign->onTouch = [this](const TouchEvent& e) { return gotoGameMenu(ctx, e); };
    lessonSign->onTouch = [this](const TouchEvent& e) { return gotoEduMenu(ctx, e); };
}

void MainMenu::makeBottomButtons() {
    Media& media = ctx.services().media();
    const double w = ctx.services().contentWidth(), h = ctx.services().contentHeight();
    // With anchorY 1 the y coordinate is the picture's lower edge, so y = h stands it on the
    // bottom of the screen whatever its height.
    auto place = [&](Image& img, int where) {
        img.anchorY = 1;
        img.x = bottomButtonX(where, w);
        img.y = h;
        img.xScale = img.yScale = bottomButtonScale;
        img.hitTestable = true;
    };
    buttons.reserve(bottomButtons.size());
    for (const BottomButton& def : bottomButtons) {
        BottomImages b{newImage(media, nullptr, def.up), newImage(media, nullptr, def.down), def.name};
        place(*b.up, def.place);
        place(*b.down, def.place);
        b.down->alpha = 0;
        b.up->setField("name", def.name);
        buttons.push_back(b);
    }
    // Handlers are set once the vector is complete and hold an index, not an element's address, so
    // they do not depend on how the elements were moved or copied while it was filled.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].up->onTouch = [this, i](const TouchEvent& e) { return touchForButtons(e, buttons[i]); };
        // Both pictures of a button share one handler, so a touch is treated alike whichever of
        // them receives it.
        buttons[i].down->onTouch = buttons[i].up->onTouch;
    }
    soundOn = newImage(media, soundGroup.get(), "main/button/sound up.png");
    soundOff = newImage(media, soundGroup.get(), "main/button/sound off2.png");
    place(*soundOn, musicButtonPlace);
    place(*soundOff, musicButtonPlace);
    soundOn->setField("name", "sound");
    soundOff->setField("name", "no_sound");
    soundOn->onTouch = soundOff->onTouch = [this](const TouchEvent& e) { return touchSoundButton(e); };
    // Sets the visibility of soundOn and soundOff, so both must exist by now.
    setMusicState();

    // Pop-ins in the order the buttons are made: help, comment, share, music, apps.
    for (auto& b : buttons) {
        if (b.name == "apps") {
            popInMenu(scope(), soundOn, bottomButtonDelay(musicButtonPlace));
            popInMenu(scope(), soundOff, bottomButtonDelay(musicButtonPlace));
        }
        // The place is looked up again by name, since BottomImages does not keep it. Both pictures
        // of a pair get the same delay and so appear together.
        int where = 0;
        for (const BottomButton& def : bottomButtons)
            if (b.name == def.name) where = def.place;
        popInMenu(scope(), b.up, bottomButtonDelay(where));
        popInMenu(scope(), b.down, bottomButtonDelay(where));
    }
}

// Brings the run's volume, the two pictures and musicPlays into line with the saved record. It
// does not touch the audio channel; show passes the volume on afterwards.
void MainMenu::setMusicState() {
    bool on = musicOn(ctx.records().loadSettings());
    ctx.settings().bgMainVolume = on ? 1 : 0;
    soundOn->visible = on;
    soundOff->visible = !on;
    musicPlays = on;
}

// musicPlays decides the direction and is flipped at the end, after the volume, the pictures and
// the record have been changed to match. Switching off sets the channel's volume to 0 and does not
// stop the music, so switching on needs no new play call.
bool MainMenu::touchSoundButton(const TouchEvent& e) {
    if (e.phase != TouchPhase::Began) return false;
    RunSettings& sh = ctx.settings();
    ctx.feedback().playSfx("sfx_redButtons");
    nlohmann::json settings = ctx.records().loadSettings();
    if (musicPlays) {
        sh.bgMainVolume = 0;
        setChannelVolume(ctx.services().audio(), ShellSounds::bgMusicChannel, 0);
        soundOff->visible = true;
        soundOn->visible = false;
        setMusicSetting(settings, false);
        ctx.records().saveSettings(settings);
    } else {
        soundOn->visible = true;
        soundOff->visible = false;
        sh.bgMainVolume = 1;
        setMusicSetting(settings, true);
        ctx.records().saveSettings(settings);
        setChannelVolume(ctx.services().audio(), ShellSounds::bgMusicChannel, 1);
    }
    musicPlays = !musicPlays;
    ctx.tags().log("sound");
    soundGroup->toFront();
    return false;
}

// The action runs on the press, not on the release. The button takes the focus so that the end of
// the touch comes back to it even if the finger has slid away.
bool MainMenu::touchForButtons(const TouchEvent& e, BottomImages& button) {
    switch (e.phase) {
        case TouchPhase::Began:
            ctx.services().stage().setFocus(button.up.get());
            // Without a bridge the press shows no change and does nothing more, but the focus is
            // already taken; the release below gives it back in either case.
            if (!ctx.deviceBridge()) break;
            ctx.feedback().playSfx("sfx_redButtons");
            runButtonAction(button.name);
            button.down->alpha = 1;
            button.up->alpha = 0;
            break;
        case TouchPhase::Moved: break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            ctx.services().stage().setFocus(nullptr);
            button.down->alpha = 0;
            button.up->alpha = 1;
            // Letting go of help before the two seconds are over cancels the pending action:
            // released at 1500 ms, nothing opens.
            if (button.name == "help") {
                supportHoldFlag = false;
                holdTimer.cancel();
            }
            break;
    }
    return true;
}

// The names must match those in bottomButtons; an unknown name does nothing.
void MainMenu::runButtonAction(const std::string& name) {
    Bridge* b = ctx.deviceBridge();
    if (!b) return;
    const Tags& tags = ctx.tags();
    if (name == "help") {
        supportHold();
    } else if (name == "comment") {
        b->openCafeBazaarRate();
        tags.push("rate on cafebazaar", 1);
        tags.log("rate on cafebazaar");
    } else if (name == "share") {
        b->shareTextClass();
        tags.log("share");
        tags.push("share", 1);
    } else if (name == "apps") {
        b->openCafeBazaarApps();
        tags.log("otherapps");
        tags.push("otherapps", 1);
    }
}

// Shows the hint at once and opens the support page when the button is still held after 2000 ms.
// The release clears the flag as well as the timer, and the callback checks the flag again.
void MainMenu::supportHold() {
    supportHoldFlag = true;
    newToast(ctx.services(), ctx.menus().toast, supportText, 2000);
    holdTimer.start(scope(), 2000, [this] {
        if (!supportHoldFlag) return;
        if (Bridge* b = ctx.deviceBridge()) b->openPebbleHopTelegram();
        ctx.tags().log("support");
        ctx.tags().push("support", 1);
    });
}

void MainMenu::logSessionStart() {
    const Tags& tags = ctx.tags();
    nlohmann::json record = ctx.records().loadUser();
    // A reference into record, so the changes made through it are what saveUser writes below.
    nlohmann::json& user = record["user"];
    if (!user.is_object()) user = nlohmann::json::object();
    // A missing mark counts as a first run, as does true. A mark of any other type counts as a
    // later run.
    bool first = !user.contains("isFirstTimeInGame") ||
                 (user["isFirstTimeInGame"].is_boolean() && user["isFirstTimeInGame"].get<bool>());
    if (Bridge* b = ctx.deviceBridge()) tags.log("appVersionName", b->versions(1));
    if (first) {
        user["isFirstTimeInGame"] = false;
        tags.push("startDay", static_cast<long long>(wholeSeconds(ctx.services().wallSeconds())));
        ctx.records().saveUser(record);
        tags.log("installTime", localHour(ctx.services()));
    } else {
        std::string hour = localHour(ctx.services());
        tags.log("sessionStartTime", hour);
        tags.push("sessionStartTime", hour);
    }
}

// The pending flag is cleared when the hint is shown, not when the volume is checked: if the
// volume is 10 or more now, a later show may still give the hint.
void MainMenu::volumeHint() {
    Bridge* b = ctx.deviceBridge();
    if (!b) return;
    if (b->getMusicVolume() < 10 && ctx.menus().volumeHintPending) {
        ctx.menus().volumeHintPending = false;
        newToast(ctx.services(), ctx.menus().toast, volumeText, 3500);
    }
}

// The logo falls 30 past its resting height and springs back. With the wait it is at rest after
// 1800 + 1000 + 200 = 3000 ms.
void MainMenu::logoDrop() {
    std::weak_ptr<TweenTarget> target = logo;
    const double rest = logoRestY(ctx.services(), *logo);
    scope().after(1800, [this, target, rest] {
        scope().sequence({{target, TweenParams{.y = rest + 30, .time = 1000, .easing = Easing::InQuart}},
                          {target, TweenParams{.y = rest, .time = 200, .easing = Easing::OutBack}}});
    });
}

// Signs and captions get the same sequence at the same moment, so the text swings along with its
// board. The swing lasts 150 + 250 + 150 = 550 ms.
void MainMenu::signWobble(const std::vector<ObjectPtr>& objects) {
    std::vector<std::weak_ptr<TweenTarget>> targets(objects.begin(), objects.end());
    scope().after(2800, [this, targets] {
        for (const auto& t : targets)
            scope().sequence({{t, TweenParams{.rotation = -20.0, .time = 150}},
                              {t, TweenParams{.rotation = 20.0, .time = 250}},
                              {t, TweenParams{.rotation = 0.0, .time = 150}}});
    });
}

// Each leg moves the cloud 50 to the left in 8 to 12 seconds, and its completion starts the next.
// From x = 70 it goes to 20, then -30; the next leg finds it below 0, puts it at the width + 80
// and moves on from there. Cancelling the tag ends the chain.
void MainMenu::cloudDrift(const std::shared_ptr<Image>& cloud) {
    std::weak_ptr<Image> weak = cloud;
    if (cloud->x < 0) cloud->x = ctx.services().contentWidth() + 80;
    TweenParams leg{.x = cloud->x - 50, .time = 1000.0 * ctx.services().randomInt(8, 12), .tag = moveCloudTransition};
    leg.onComplete = [this, weak] {
        if (auto c = weak.lock()) cloudDrift(c);
    };
    scope().to(std::weak_ptr<TweenTarget>(cloud), leg);
}

// The first tween goes from the present angle to -180. From then on each tick sets 180, the same
// position to the eye as -180, so the sun makes a full turn every 4000 ms without a visible jump.
void MainMenu::sunSpin() {
    std::weak_ptr<TweenTarget> target = sun;
    scope().to(target, TweenParams{.rotation = -180.0, .time = 4000, .tag = sunRotationTransition});
    sunTimer.startEvery(scope(), 4000, 0, [this, target](int) {
        sun->rotation = 180;
        scope().to(target, TweenParams{.rotation = -180.0, .time = 4000, .tag = sunRotationTransition});
    });
}

// The ad board's own objects go before the group that holds them. A second call finds board null
// and leaves it at that.
void MainMenu::removeBoard() {
    adBoard.remove();
    if (board) {
        board->removeSelf();
        board.reset();
    }
}

void MainMenu::show(const SceneEvent& e) {
    if (e.phase == ScenePhase::Will) {
        if (board) board->removeSelf();
        board = newGroup(view());
        // Must come before setChannelVolume below, which uses the bgMainVolume written here.
        setMusicState();
        cloudDrift(cloud1);
        cloudDrift(cloud2);
        sunSpin();
        setChannelVolume(ctx.services().audio(), ShellSounds::bgMusicChannel, ctx.settings().bgMainVolume);
        ctx.music().play(ctx.services().audio(), MenuMusic::Menu);
        // Read before the flag is set. It lives in the menus' memory, and adBoard uses the answer
        // to choose between the delayed and the immediate build.
        const bool first = !ctx.menus().mainMenuShown;
        ctx.menus().mainMenuShown = true;
        adBoard.show(board.get(), first);
        return;
    }
    ctx.navigation().isMainMenuShown = true;
    removeScenes(ctx.services().scenes(), {"edu1", "edu3", "edu4"});
    logSessionStart();
    checkForUpdateGame(ctx.services(), ctx.records(), ctx.settings());
    Bridge* b = ctx.deviceBridge();
    // The volume hint and the store checks below all need the bridge; the steps above do not
    // depend on it.
    if (!b) return;
    volumeHint();
    if (!b->checkCafeBazaarAvailable()) {
        ctx.tags().log("CafeBazaar is not Available on this device!");
        ctx.tags().push("cafeBazaarNotAvailable", 1);
    } else {
        blockedVersionTest(ctx.services(), ctx.records(), ctx.settings());
    }
}

// Before the change the timers and tagged tweens are stopped, so that the next show does not start
// a second set beside them. The board itself stays until the change is over and so remains visible
// while the menu leaves.
void MainMenu::hide(const SceneEvent& e) {
    Navigation& nav = ctx.navigation();
    if (e.phase == ScenePhase::Will) {
        sunTimer.cancel();
        nav.backRemovalWait.cancel();
        scope().cancelTag(moveCloudTransition);
        scope().cancelTag(sunRotationTransition);
        adBoard.stop();
        return;
    }
    nav.isMainMenuShown = false;
    removeBoard();
}

void MainMenu::destroy(const SceneEvent&) {
    adBoard.remove();
    // This wait is held in the shared navigation state and not in a member of the menu, so it is
    // cancelled by name beside the menu's scope.
    ctx.navigation().backRemovalWait.cancel();
    scope().cancelAll();
}

}  // namespace pebble
