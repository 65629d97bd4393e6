#pragma once
// The app's sounds, loaded once at start and kept for the run: the effect sounds, the narrator's
// praise and warning clips, the music streams, and the rules of the channels they play on.
#include <array>
#include <map>
#include <string>

#include "game/shell/feedback.h"
#include "game/shell/music.h"
#include "game/shell/services.h"
#include "runtime/audio/audio.h"

namespace pebble {

class Bridge;

class ShellSounds : public Feedback {
public:
    static constexpr int bgMusicChannel = 1;
    static constexpr int popUpChannel = 5;  // the exit pop-up only

    // services: the scene named in the tags and the generator that picks a clip; music: the run's
    // streams, which the menus play; bridge: where the narration's tags go, nullptr in the
    // simulator.
    ShellSounds(Audio& audio, const Services& services, MusicStreams& music, Bridge* bridge)
        : audio_(audio), services_(services), music_(music), bridge_(bridge) {}

    // Loads the effects, the praise and warning clips and opens the music streams, then sets the
    // volume of channels 4, 3 and 1 to 1.
    void load();

    // An effect by its name ("sfx_nextPage"); "sfx_select" stops the channel first. An unknown
    // name plays nothing.
    void playSfx(const std::string& name, int channel = sfxChannel) override;

    // Praise: reseeds the app's one generator with the wall clock in whole seconds, then plays one
    // of the six clips, so praises within one second say the same.
    void playPraise() override;
    // Warning: one of the four clips, drawn without reseeding.
    void playWarning() override;
    // The level's question, and its continuation only once the question has ended by itself. Not
    // quiet: the replay click and its tag first.
    void playQuestion(const std::string& sceneName, bool quiet = false) override;

    // The sounds as loaded, for checks and for the few scenes that play one themselves; the
    // praise and warning clips are the "tashvigh" and "tanbih" folders' k-th.
    SoundPtr sfx(const std::string& name) const;
    SoundPtr praiseClip(int k) const { return praiseClips_.at(k - 1); }
    SoundPtr warningClip(int k) const { return warningClips_.at(k - 1); }

private:
    std::string sceneName() const;

    Audio& audio_;
    const Services& services_;
    MusicStreams& music_;
    Bridge* bridge_;
    std::map<std::string, SoundPtr> sfx_;
    std::array<SoundPtr, 6> praiseClips_{};
    std::array<SoundPtr, 4> warningClips_{};
};

}  // namespace pebble
