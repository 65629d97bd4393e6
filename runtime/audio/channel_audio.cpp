/*
 * Keeps one slot per channel and leads a play through it: play clears the slot, asks the backend
 * to start the sound and only then stores the record. A play leaves its slot when it is stopped,
 * replaced or reported finished by the backend, and all three ways end in endPlaying, which
 * empties the slot before it runs the completion. Completions may therefore call play or stop
 * again, so loops over the slots look afresh after each one. The id given to a play tells it apart
 * from a later one on the same channel.
 */
#include "runtime/audio/channel_audio.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/core/trace.h"

namespace pebble {

int ChannelAudio::play(const SoundPtr& sound, const PlayOptions& options) {
    if (!sound || !sound->playable()) return 0;
    int channel = options.channel;
    if (channel == 0) {
        // With 1 and 2 busy this picks 3; with all busy the channel stays 0 and the range test
        // below refuses the play.
        for (int c = 1; c <= kChannelCount && channel == 0; ++c) {
            if (!slots_[c].playing) channel = c;
        }
    }
    if (!validChannel(channel)) return 0;

    // A completion may start something again where we are clearing; keep clearing until free.
    while (clearFor(channel, sound->isStream())) {
    }

    Playing p;
    p.id = nextId_++;
    p.sound = sound;
    p.loops = options.loops < 0 ? -1 : options.loops;
    p.fadeInMs = std::max(0, options.fadeInMs);
    p.onComplete = options.onComplete;
    // The slot is filled only after the backend accepts, so a failed start leaves the channel
    // free, though what played there before has already ended.
    if (!startOn(channel, p)) {
        consoleLine("audio: cannot play " + sound->path());
        return 0;
    }
    slots_[channel].playing = std::move(p);
    Trace::emit("audio.play", {{"channel", channel},
                               {"file", sound->path()},
                               {"loops", slots_[channel].playing->loops},
                               {"fadein", slots_[channel].playing->fadeInMs},
                               {"volume", slots_[channel].volume}});
    return channel;
}

// Ends at most one play per call and returns true if it did, since the completion may have changed
// other slots; the caller repeats until a pass finds nothing.
bool ChannelAudio::clearFor(int channel, bool stream) {
    if (stream) {
        for (int c = 1; c <= kChannelCount; ++c) {
            if (c != channel && slots_[c].playing && slots_[c].playing->sound->isStream()) {
                // Halting must precede endPlaying, whose completion may start a new sound on this
                // channel that a later halt would silence.
                haltOn(c, *slots_[c].playing);
                endPlaying(c, false);
                return true;
            }
        }
    }
    if (slots_[channel].playing) {
        haltOn(channel, *slots_[channel].playing);
        endPlaying(channel, false);
        return true;
    }
    return false;
}

void ChannelAudio::stop(int channel) {
    if (channel != 0 && !validChannel(channel)) return;
    Trace::emit("audio.stop", {{"channel", channel}});
    // Only what plays now is stopped; a completion that starts a new sound keeps it.
    std::vector<std::pair<int, std::uint64_t>> targets;
    for (int c = 1; c <= kChannelCount; ++c) {
        if ((channel == 0 || c == channel) && slots_[c].playing) {
            targets.emplace_back(c, slots_[c].playing->id);
        }
    }
    for (auto [c, id] : targets) {
        // An earlier completion in this loop may have ended this play or put another in its place.
        if (slots_[c].playing && slots_[c].playing->id == id) {
            haltOn(c, *slots_[c].playing);
            endPlaying(c, false);
        }
    }
}

void ChannelAudio::setVolume(int channel, double volume) {
    if (channel != 0 && !validChannel(channel)) return;
    // Clamping alone would let NaN through; 1.5 becomes 1 and -0.2 becomes 0.
    double v = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
    for (int c = 1; c <= kChannelCount; ++c) {
        if (channel == 0 || c == channel) {
            slots_[c].volume = v;
            applyVolume(c, v);
        }
    }
    Trace::emit("audio.volume", {{"channel", channel}, {"volume", v}});
}

double ChannelAudio::volume(int channel) const {
    return validChannel(channel) ? slots_[channel].volume : 0.0;
}

bool ChannelAudio::isPlaying(int channel) const {
    if (channel == 0) {
        return std::any_of(slots_.begin() + 1, slots_.end(),
                           [](const Slot& s) { return s.playing.has_value(); });
    }
    return validChannel(channel) && slots_[channel].playing.has_value();
}

void ChannelAudio::finishPlaying(int channel, std::uint64_t id) {
    if (validChannel(channel) && slots_[channel].playing && slots_[channel].playing->id == id) {
        endPlaying(channel, true);
    }
}

const ChannelAudio::Playing* ChannelAudio::playingOn(int channel) const {
    if (!validChannel(channel) || !slots_[channel].playing) return nullptr;
    return &*slots_[channel].playing;
}

void ChannelAudio::endPlaying(int channel, bool completed) {
    // Off the channel first: the completion may play on it again.
    Playing p = std::move(*slots_[channel].playing);
    slots_[channel].playing.reset();
    Trace::emit("audio.end",
                {{"channel", channel}, {"file", p.sound->path()}, {"completed", completed}});
    if (p.onComplete) p.onComplete(completed);
}

}  // namespace pebble
