/*
 * Loads the effects and the narrator's praise and warning clips once, then plays them by name or
 * by random pick. load() must run before the play calls: until then the effect map is empty and
 * the clip slots hold null. Questions work differently, as their paths come from findSound and
 * their sounds are loaded when asked for. Praise, warnings and questions share the narrator's
 * channel.
 */
#include "game/shell/sounds.h"

#include <cstdint>
#include <utility>

#include "game/shell/question_table.h"
#include "game/shell/tags.h"
#include "game/shell/wall_clock.h"
#include "runtime/runtime.h"

namespace pebble {
namespace {

// In the order start-up loads them.
constexpr std::pair<const char*, const char*> kEffects[] = {
    {"sfx_popUp", "sounds/sfx/snd_confirmationPopup.mp3"},
    {"sfx_nextPage", "sounds/sfx/snd_nextPage.mp3"},
    {"sfx_redButtons", "sounds/sfx/snd_redButtons.mp3"},
    {"sfx_select", "sounds/sfx/snd_selectPublic.mp3"},
    {"sfx_selectTrue", "sounds/sfx/snd_selectTrue.mp3"},
    {"sfx_selectWrong", "sounds/sfx/snd_selectWrong.mp3"},
    {"sfx_home", "sounds/sfx/snd_tapOnHomes.mp3"},
    {"sfx_win", "sounds/sfx/snd_afterEdu.mp3"},
};

}  // namespace

void ShellSounds::load() {
    for (const auto& [name, path] : kEffects) sfx_[name] = audio_.loadSound(path);
    // The files are numbered from 1 and the slots from 0, so "6.ogg" lands in slot 5.
    for (int k = 1; k <= 6; ++k)
        praiseClips_[k - 1] = audio_.loadSound("sounds/duble/tashvighe ziad/" + std::to_string(k) + ".ogg");
    for (int k = 1; k <= 4; ++k)
        warningClips_[k - 1] = audio_.loadSound("sounds/duble/tanbih/" + std::to_string(k) + ".ogg");
    music_.open(audio_);
    audio_.setVolume(narratorChannel, 1);
    audio_.setVolume(sfxChannel, 1);
    audio_.setVolume(bgMusicChannel, 1);
}

// Uses find rather than the map's brackets, so an unknown name gives null and adds no empty entry.
SoundPtr ShellSounds::sfx(const std::string& name) const {
    auto it = sfx_.find(name);
    return it == sfx_.end() ? nullptr : it->second;
}

std::string ShellSounds::sceneName() const { return services_.scenes().current(); }

void ShellSounds::playSfx(const std::string& name, int channel) {
    SoundPtr sound = sfx(name);
    if (!sound) return;
    if (name == "sfx_select") audio_.stop(channel);
    audio_.play(sound, PlayOptions{.channel = channel});
}

void ShellSounds::playPraise() {
    setTagForLog(bridge_, "tashvighAnswerCount in " + sceneName());
    // The generator is shared, so this seed also sets the draws that follow elsewhere,
    // playWarning's among them, until the next seeding.
    services_.seedRandom(static_cast<std::uint32_t>(wholeSeconds(services_.wallSeconds())));
    audio_.play(praiseClips_[services_.randomInt(1, 6) - 1], PlayOptions{.channel = narratorChannel});
}

void ShellSounds::playWarning() {
    setTagForLog(bridge_, "tanbihAnswerCount in " + sceneName());
    audio_.play(warningClips_[services_.randomInt(1, 4) - 1], PlayOptions{.channel = narratorChannel});
}

void ShellSounds::playQuestion(const std::string& levelName, bool quiet) {
    if (!quiet) {
        playSfx("sfx_redButtons", sfxChannel);
        // The scene on screen, which is the level itself when its replay button asks.
        setTagForLog(bridge_, "clicked repeat Question Button in " + sceneName());
    }
    auto clips = findSound(levelName);
    // For a name that is no level, the replay click and its tag have already gone out by now; only
    // the narration is left out.
    if (!clips) return;
    // Loaded anew at every call, as a level asks for its question only now and then.
    SoundPtr question = audio_.loadSound(clips->question);
    SoundPtr continuation = clips->continuation ? audio_.loadSound(*clips->continuation) : nullptr;
    PlayOptions options{.channel = narratorChannel};
    if (continuation) {
        Audio* audio = &audio_;
        // A stop (the level's destroy) cuts the question and keeps the rest from starting.
        options.onComplete = [audio, continuation](bool completed) {
            // Runs after playQuestion has returned, so it works from captured copies and not from
            // the locals. For "game4-2", GQ22 plays to its end and GQ22_CONTINUE follows on the
            // same channel.
            if (completed) audio->play(continuation, PlayOptions{.channel = narratorChannel});
        };
    }
    audio_.play(question, options);
}

}  // namespace pebble
