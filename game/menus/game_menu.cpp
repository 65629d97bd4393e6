#include "game/menus/game_menu.h"

#include "game/frame/room_fit.h"
#include "game/frame/transition_tags.h"
#include "game/menus/menu_calls.h"
#include "game/shell/music.h"
#include "game/menus/menu_tables.h"
#include "game/shell/house_ads.h"
#include "game/shell/sounds.h"
#include "runtime/runtime.h"

namespace pebble {

bool startHome(Context& context, const TouchEvent& e, int n) {
    if (e.phase != TouchPhase::Began) return true;
    MenuMusic music = homeMusic(n);
    context.feedback().playSfx("sfx_home");
    stopChannel(context.services().audio(), 1);
    setChannelVolume(context.services().audio(), ShellSounds::bgMusicChannel, sectionMusicVolume(music, context.settings().bgMainVolume));
    context.menus().homeMusicChannel = context.music().play(context.services().audio(), music, 4000);
    context.services().scenes().gotoScene(firstLevel(n), SceneChange{Effect::Fade, 200});
    // Claimed, so that where a cloud overlaps its house the home starts once.
    return true;
}

void GameMenu::create(const SceneEvent&) {
    Media& media = ctx.services().media();
    const double w = ctx.services().contentWidth(), h = ctx.services().contentHeight();
    const double cx = ctx.services().area().centerX(), cy = ctx.services().area().centerY();
    const bool ipad = ctx.services().area().tablet;
    Group* v = view();
    background = newImageRect(media, v, "main/mainmenu/leftmenu.png", w, h);
    background->x = cx;
    background->y = cy;

    backArrow = newImage(media, v, "main/mainmenu/arrow.png");
    backArrow->xScale = backArrow->yScale = 0.5;
    backArrow->x = w - 24;
    backArrow->y = cy;
    backArrow->setField("name", "backArrow");
    backArrow->onTap = [&scenes = ctx.services().scenes()](const TapEvent&) {
        scenes.gotoScene("mainmenu", SceneChange{Effect::SlideLeft, 1000});
        return true;
    };

    // The houses touch, and the row stands in the room between the left edge and the arrow.
    const double bottom = cy + 80 + (ipad ? 25 : 0);
    const Bounds room = roomBetweenControls(w, h, {*backArrow->contentBounds()});
    constexpr double margin = 1;
    for (const Home& home : homes) {
        int i = home.number - 1;
        auto house = newImage(media, v, home.house);
        if (i == 0) row = houseRow(room.xMin + margin, room.xMax - margin, house->width());
        house->anchorY = 1;
        house->xScale = house->yScale = row.scale;
        house->x = row.firstX + row.step * i;
        house->y = bottom;
        house->visible = false;
        houses[i] = house;
    }
    const double shrink = row.scale / houseScale;
    for (const Home& home : homes) {
        int i = home.number - 1;
        auto cloud = newImage(media, v, home.cloud);
        cloud->xScale = cloud->yScale = row.scale;
        cloud->x = houses[i]->x;
        cloud->y = bottom - houses[i]->height() * row.scale - cloud->height() * row.scale / 2 -
                   home.cloudRise * shrink + (ipad ? 20 : 0);
        cloud->visible = false;
        cloud->alpha = 0;
        clouds[i] = cloud;
    }
    for (const Home& home : homes) {
        int n = home.number;
        for (auto* o : {houses[n - 1].get(), clouds[n - 1].get()}) {
            o->setField("id", n);
            o->onTouch = [this, n](const TouchEvent& e) { return startHome(ctx, e, n); };
        }
        houses[n - 1]->setField("name", "house" + std::to_string(n));
        clouds[n - 1]->setField("name", "homeCloud" + std::to_string(n));
    }

    scope().after(500, [this] {
        for (int n = 1; n <= 6; ++n) scope().after(200 + 200.0 * n, [this, n] { growHouse(n); });
    });
    scope().after(2500, [this] { fadeInClouds(); });
}

void GameMenu::growHouse(int n) {
    auto& house = houses[n - 1];
    house->visible = true;
    house->xScale = house->yScale = row.scale * 0.001;
    scope().to(std::weak_ptr<TweenTarget>(house), TweenParams{.xScale = row.scale,
                                                               .yScale = row.scale,
                                                               .time = 500,
                                                               .easing = Easing::OutBack,
                                                               .tag = scaleTransition});
}

void GameMenu::fadeInClouds() {
    // Each cloud is shown, and touchable, from the start of its own fade.
    auto reveal = [this](std::size_t k) {
        clouds[k]->visible = true;
        clouds[k]->hitTestable = true;
    };
    std::vector<SequenceStep> fades;
    for (std::size_t k = 0; k < clouds.size(); ++k) {
        TweenParams fade{.alpha = 1.0, .time = 300, .easing = Easing::OutBack, .tag = startLevelTransition};
        if (k + 1 < clouds.size()) fade.onComplete = [reveal, k] { reveal(k + 1); };
        fades.push_back({clouds[k], fade});
    }
    reveal(0);
    scope().sequence(std::move(fades));
}

void GameMenu::show(const SceneEvent& e) {
    if (e.phase != ScenePhase::Did) return;
    Navigation& sh = ctx.navigation();
    sh.prevScene = "mainmenu";
    // A level the back key left loaded would otherwise ask its first question over the menu.
    sh.firstQuestionWait.cancel();
    if (int& homeMusic = ctx.menus().homeMusicChannel) {
        stopChannel(ctx.services().audio(), homeMusic);
        homeMusic = 0;
    }
    setChannelVolume(ctx.services().audio(), ShellSounds::bgMusicChannel, ctx.settings().bgMainVolume);
    ctx.music().play(ctx.services().audio(), MenuMusic::Menu, 4000);
    const std::string previous = ctx.services().scenes().previous();
    if (!previous.empty() && previous != "mainmenu" && !isLastLevel(previous)) {
        // A record that does not read is left for start-up to rebuild, not overwritten.
        if (auto settings = ctx.records().readSettings()) {
            (*settings)["lastPlayedGame"] = previous;
            ctx.records().saveSettings(*settings);
        }
    }
    if (previous == "mainmenu") getAdsFromServer(ctx.services(), ctx.records());
}

void GameMenu::destroy(const SceneEvent&) { scope().cancelAll(); }

}  // namespace pebble
