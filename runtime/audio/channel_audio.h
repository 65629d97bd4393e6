#pragma once
// The channel rules both backends share: picking a channel, replacing what plays there, one
// stream at a time, volumes, and the reports and completions of every play. A backend only
// starts and halts the actual sound and says when one ended by itself.
#include <array>
#include <cstdint>

#include "runtime/audio/audio.h"

namespace pebble {

class ChannelAudio : public Audio {
public:
    int play(const SoundPtr& sound, const PlayOptions& options) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override;
    double volume(int channel) const override;
    bool isPlaying(int channel) const override;

protected:
    struct Playing {
        std::uint64_t id = 0;
        SoundPtr sound;
        int loops = 0;
        int fadeInMs = 0;
        std::function<void(bool)> onComplete;
    };

    static bool validChannel(int channel) { return channel >= 1 && channel <= kChannelCount; }

    // Start the sound on the channel (which is free); false when it cannot play.
    virtual bool startOn(int channel, const Playing& playing) = 0;
    // The game stopped or replaced it: silence it without reporting an end.
    virtual void haltOn(int channel, const Playing& playing) = 0;
    virtual void applyVolume(int channel, double volume) = 0;

    // A backend saw play `id` end by itself; ignored when that play is no longer on the channel.
    void finishPlaying(int channel, std::uint64_t id);
    // What plays on the channel, or null.
    const Playing* playingOn(int channel) const;

private:
    struct Slot {
        std::optional<Playing> playing;
        double volume = 1.0;
    };
    // Takes the play off its channel, reports the end and calls its completion.
    void endPlaying(int channel, bool completed);
    bool clearFor(int channel, bool stream);

    std::array<Slot, kChannelCount + 1> slots_{};
    std::uint64_t nextId_ = 1;
};

}  // namespace pebble
