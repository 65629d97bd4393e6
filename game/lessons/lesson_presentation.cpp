/*
 * Shows a lesson's number as groups of pictures that are highlighted, captioned and narrated in
 * turn. buildContent places every picture at once and books startGroup(0); each startGroup books
 * the next, so a single pending timer drives the sequence, and the last group's caption leads on
 * to "edu3". The frame's hooks end it in two stages: leaving stops what would start something new,
 * left cancels the highlights and removes the pictures.
 */
#include "game/lessons/lesson_presentation.h"

#include "runtime/runtime.h"

namespace pebble {

namespace {
constexpr double highlightTime = 500;
constexpr double pulseGrowth = 0.12;
const char* const blinkOut = "animObjectType2";
const char* const blinkIn = "animObjectType2-1";
const char* const pulseOut = "animObjectType3-1";
const char* const pulseIn = "animObjectType3-2";
}  // namespace

LessonPresentation::LessonPresentation(Context& context)
    : LessonFrame(context, {.name = "edu1", .prevScene = "edumenu", .home = HomePlace::TopRight, .replay = false,
                   .backTo = "", .nextTo = "edu3"}) {}

// Sets n_ as well as choosing the picture. buildContent reads n_ without setting it, so this has
// to run first.
std::string LessonPresentation::backgroundPath() {
    n_ = numberToLearn();
    return "education/background/" + presentationLesson(n_).background;
}

void LessonPresentation::buildContent() {
    const bool afterTitle = ctx().handOver().isFromAfterEdu;
    const double firstWait = afterTitle ? presentationFirstWaitAfterTitle : presentationFirstWait;
    const double lift = services().area().tablet ? tabletLift : 0;
    const double h = contentHeight();
    // The next arrow lies under the pictures, the home button above them.
    stackArrows();
    const PresentationLesson& lesson = presentationLesson(n_);
    for (const PresentationGroup& g : lesson.groups) {
        std::vector<std::shared_ptr<Image>> pictures;
        for (const PresentationPicture& p : g.pictures) {
            auto img = newImage(services().media(), view(), "education/items/" + p.file);
            img->x = pictureX(p, contentWidth());
            img->y = pictureY(p, h, g.tabletLift ? lift : 0);
            // A negative horizontal scale is what mirrors the picture; animObject relies on that
            // sign.
            img->xScale = p.mirrored ? -p.scale : p.scale;
            img->yScale = p.scale;
            img->rotation = p.rotation;
            img->alpha = p.alpha;
            img->setField("name", g.nounClip);
            pictures.push_back(img);
        }
        // Kept in the table's order, one entry per group, because startGroup uses the same k for
        // the table and for groups_.
        groups_.push_back(std::move(pictures));
    }
    stackHeader();
    groupTimer_ = scope().after(firstWait, [this] { startGroup(0); });
}

void LessonPresentation::startGroup(std::size_t k) {
    const PresentationLesson& lesson = presentationLesson(n_);
    if (k >= lesson.groups.size()) return;
    const bool last = k + 1 == lesson.groups.size();
    // Booked before this group's own work, so groups start 3000 ms apart: with a first wait of
    // 1000, lesson 1's four groups start at 1000, 4000, 7000 and 10000.
    if (!last) groupTimer_ = scope().after(presentationGroupStep, [this, k] { startGroup(k + 1); });
    const PresentationGroup& g = lesson.groups[k];
    for (auto& img : groups_[k]) animObject(g.highlight, img);
    std::function<void()> afterGone;
    // Left empty for earlier groups, so that only the last caption can move the scene on.
    if (last)
        afterGone = [this] { moveWait_ = scope().after(presentationMoveWait, [this] { moveTo("edu3", true); }); };
    caption_ = newCaptionToast(services(), scope(), view(), captionText(n_, g), captionLife, afterGone);
    playNumberAndNoun("sounds/duble/edu/1/" + std::to_string(n_) + "B.ogg",
                      "sounds/duble/edu/1/" + g.nounClip + ".ogg");
}

void LessonPresentation::animObject(Highlight kind, const std::shared_ptr<Image>& picture) {
    // The tweens hold the picture weakly, so a running highlight does not keep a removed picture
    // alive.
    std::weak_ptr<TweenTarget> target = picture;
    Scope* s = &scope();
    if (kind == Highlight::Blink) {
        // Read before the fade so that the second tween returns to the picture's own alpha, not to
        // a fixed 1.
        const double alpha = picture->alpha;
        scope().to(target, TweenParams{.alpha = 0,
                                       .time = highlightTime,
                                       .tag = blinkOut,
                                       .onComplete = [s, target, alpha] {
                                           s->to(target, TweenParams{.alpha = alpha, .time = highlightTime, .tag = blinkIn});
                                       }});
        return;
    }
    const double sx = picture->xScale, sy = picture->yScale;
    // A mirrored picture grows away from zero, so it stays mirrored.
    const double gx = sx + (sx < 0 ? -pulseGrowth : pulseGrowth), gy = sy + (sy < 0 ? -pulseGrowth : pulseGrowth);
    // The growth is added, not multiplied: 0.3 goes to 0.42 and 0.6 to 0.72, so small pictures
    // swell more in proportion. The way back uses the captured scales, 1000 ms in all.
    scope().to(target, TweenParams{.xScale = gx,
                                   .yScale = gy,
                                   .time = highlightTime,
                                   .tag = pulseOut,
                                   .onComplete = [s, target, sx, sy] {
                                       s->to(target, TweenParams{.xScale = sx, .yScale = sy, .time = highlightTime,
                                                               .tag = pulseIn});
                                   }});
}

void LessonPresentation::playNumberAndNoun(const std::string& numberClip, const std::string& nounClip) {
    narration.play({numberClip, nounClip});
}

// Without these cancels a pending timer could still start a group or call moveTo while the scene
// is being left.
void LessonPresentation::leaving() {
    scope().cancel(groupTimer_);
    scope().cancel(caption_.life);
    scope().cancelTag(captionFadeTag);
    scope().cancel(moveWait_);
}

void LessonPresentation::left() {
    // Both halves of each highlight are cancelled, since a picture may be on its way out or back.
    for (const char* tag : {blinkOut, blinkIn, pulseOut, pulseIn}) scope().cancelTag(tag);
    if (caption_.bubble) removeIfPresent(caption_.bubble.get());
    caption_.bubble.reset();
    for (auto& g : groups_)
        for (auto& img : g) removeIfPresent(img.get());
    groups_.clear();
    if (background) removeIfPresent(background.get());
}

}  // namespace pebble
