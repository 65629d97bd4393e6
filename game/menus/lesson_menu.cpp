/*
 * Builds a grid of nine balloons and turns a tap into a running lesson. The tapped balloon bounces
 * at once, while a wait in the app's scope calls startLesson, which clears the old lesson scenes,
 * fills the hand-over, changes scene and starts the section's music. The music channel it stores
 * in the menus' memory is the one the menu's next show stops, so both functions depend on that
 * field.
 */
#include "game/menus/lesson_menu.h"

#include <algorithm>
#include <tuple>

#include "game/frame/pop_in.h"
#include "game/frame/transition_tags.h"
#include "game/menus/menu_calls.h"
#include "game/menus/menu_clouds.h"
#include "game/shell/music.h"
#include "game/menus/menu_tables.h"
#include "game/shell/house_ads.h"
#include "game/shell/sounds.h"
#include "runtime/audio/audio.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {

// Milliseconds; longer than the whole bounce (100 up, 100 down), so the balloon is back to its
// size before the lesson starts.
constexpr double balloonTapDelay = 250;

// Both clips are loaded before the first one plays. The callback holds references, so audio and
// memory must outlive the playback.
void playTitle(Audio& audio, MenuMemory& memory, int n) {
    memory.lessonTitleClip = audio.loadSound("sounds/duble/other/Amoozeshe adade.ogg");
    memory.lessonNumberClip = audio.loadSound("sounds/duble/edu/1/" + std::to_string(n) + "B.ogg");
    PlayOptions first;
    first.channel = ShellSounds::narratorChannel;
    // The number follows the words whether they played out or were cut short.
    first.onComplete = [&audio, &memory](bool) {
        PlayOptions second;
        second.channel = ShellSounds::narratorChannel;
        audio.play(memory.lessonNumberClip, second);
    };
    audio.play(memory.lessonTitleClip, first);
}

}  // namespace

void startLesson(Context& context, int n, bool fromAfterEdu) {
    SceneManager& scenes = context.services().scenes();
    context.feedback().playSfx("sfx_home");
    removeScenes(context.services().scenes(), {"edu1", "edu3", "edu4"});
    // The speech waits 100 ms in the app's scope, which is not tied to the overlay that asked for
    // it.
    if (fromAfterEdu)
        context.services().appScope().after(100, [&audio = context.services().audio(), &memory = context.menus(), n] {
            playTitle(audio, memory, n);
        });
    // Written before gotoScene, so the values are in place when edu1 starts.
    context.handOver().isFromAfterEdu = fromAfterEdu;
    context.handOver().numberToLearn = n;
    scenes.gotoScene("edu1", SceneChange{Effect::Fade, 200});
    context.tags().log("going to Baloon" + std::to_string(n) + " on  EduMenu");
    stopChannel(context.services().audio(), 1);
    setChannelVolume(context.services().audio(), ShellSounds::bgMusicChannel,
                     sectionMusicVolume(MenuMusic::Edu, context.settings().bgMainVolume));
    context.menus().lessonMusicChannel = context.music().play(context.services().audio(), MenuMusic::Edu);
}

void LessonMenu::create(const SceneEvent&) {
    Media& media = ctx.services().media();
    const double w = ctx.services().contentWidth(), h = ctx.services().contentHeight();
    const double cx = ctx.services().area().centerX(), cy = ctx.services().area().centerY();
    Group* v = view();
    background = newImageRect(media, v, "main/mainmenu/rightmenu.png", w, h);
    background->x = cx;
    background->y = cy;

    backArrow = newImage(media, v, "main/mainmenu/arrow.png");
    backArrow->xScale = -0.5;
    backArrow->yScale = 0.5;
    backArrow->x = 30;
    backArrow->y = cy;
    backArrow->setField("name", "backArrow");
    backArrow->onTap = [this](const TapEvent&) {
        ctx.feedback().playSfx("sfx_nextPage");
        ctx.services().scenes().gotoScene("mainmenu", SceneChange{Effect::SlideRight, 1000});
        return true;
    };
    std::tie(cloud1, cloud2) = newMenuClouds(media, v, {62, 30}, {w - 62, 30});

    // Three rows of three; the middle row stands off to the right by half a column. On a low
    // screen, where the rows come closer than most of a balloon's height, the columns stand wider,
    // so that balloons of neighbouring rows share no more than a strip along their sides.
    const double rowStep = h * 0.3;
    double colStep = 84;
    for (int n = 1; n <= 9; ++n) {
        int row = (n - 1) / 3, col = (n - 1) % 3;
        auto b = newImage(media, v, balloonImage(n));
        b->xScale = b->yScale = balloonScale;
        // Measured once, on balloon 1, before any balloon is placed, so all nine use the same
        // step. Half a column then is at least 0.9 of a balloon's drawn width, which is how far
        // the middle row is shifted.
        if (n == 1 && rowStep < 0.85 * b->height() * balloonScale)
            colStep = std::max(colStep, 2 * 0.9 * b->width() * balloonScale);
        // With colStep 84, balloon 1 stands at cx - 94 and one rowStep above cy; balloon 5 (row 1,
        // col 1) at cx - 84 + 84 + 42 - 10 = cx + 32, level with cy.
        b->x = cx - colStep + col * colStep + (row == 1 ? colStep / 2 : 0) - 10;
        b->y = cy + (row - 1) * rowStep;
        b->setField("num", n);
        b->setField("name", "balloon" + std::to_string(n));
        // The handler is stored in the balloon itself; a shared pointer in it would keep the
        // balloon alive through its own handler.
        std::weak_ptr<Image> weak = b;
        b->onTap = [this, weak, n](const TapEvent&) {
            if (auto me = weak.lock()) bounce(me);
            // Every tap starts its lesson, also after the menu has gone.
            ctx.services().appScope().after(balloonTapDelay, [&context = ctx, n] { startLesson(context, n); });
            return true;
        };
        balloons[n - 1] = b;
        popInMenu(scope(), b, 200.0 * n);
    }
}

// One flag serves all the balloons: a tap while one is growing starts no second bounce, which
// would take the enlarged scale for the resting one.
void LessonMenu::bounce(const std::shared_ptr<Image>& balloon) {
    if (bouncing) return;
    bouncing = true;
    const double sx = balloon->xScale, sy = balloon->yScale;
    std::weak_ptr<TweenTarget> target = balloon;
    TweenParams grow{.xScale = sx + 0.05, .yScale = sy + 0.05, .time = 100, .tag = bounceTransition};
    grow.onComplete = [this, target, sx, sy] {
        bouncing = false;
        scope().to(target, TweenParams{.xScale = sx, .yScale = sy, .time = 100, .tag = bounceTransition});
    };
    scope().to(target, grow);
}

void LessonMenu::show(const SceneEvent& e) {
    if (e.phase != ScenePhase::Did) return;
    removeScenes(ctx.services().scenes(), {"edu1", "edu3", "edu4"});
    // Zero means no lesson music is on. The reference lets the reset reach the shared memory, so
    // the next show does not stop the channel again.
    if (int& lessonMusic = ctx.menus().lessonMusicChannel) {
        stopChannel(ctx.services().audio(), lessonMusic);
        lessonMusic = 0;
    }
    setChannelVolume(ctx.services().audio(), ShellSounds::bgMusicChannel, ctx.settings().bgMainVolume);
    ctx.music().play(ctx.services().audio(), MenuMusic::Menu, 4000);
    ctx.navigation().prevScene = "mainmenu";
    if (ctx.services().scenes().previous() == "mainmenu") getAdsFromServer(ctx.services(), ctx.records());
}

void LessonMenu::destroy(const SceneEvent&) {
    scope().cancelAll();
    // The flag is otherwise cleared by the growing tween's completion, which must not be counted
    // on once the tweens are cancelled.
    bouncing = false;
}

}  // namespace pebble
