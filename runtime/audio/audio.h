#pragma once
// Sound of the app: numbered channels with a volume each, sounds and streams played on them, and a
// completion per play that tells a natural end from a stop. The game sees only this interface; the
// window plays through the mixer, headless runs on the virtual clock.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pebble {

// A loaded sound or an opened stream. A file that was missing or could not be decoded still gives
// a handle: it plays nothing, so callers need no special case.
class Sound {
public:
    Sound(std::string resourcePath, bool stream, bool playable)
        : path_(std::move(resourcePath)), stream_(stream), playable_(playable) {}
    virtual ~Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const std::string& path() const { return path_; }
    bool isStream() const { return stream_; }
    bool playable() const { return playable_; }

private:
    std::string path_;
    bool stream_;
    bool playable_;
};
using SoundPtr = std::shared_ptr<Sound>;

struct PlayOptions {
    int channel = 0;   // 0: the first free channel from 1
    int loops = 0;     // 0: once, n: n + 1 times, -1 (or any negative): without end
    int fadeInMs = 0;  // ramp from silence to the channel's volume
    // Called once per play: true when it played to its end, false when it was stopped or replaced.
    std::function<void(bool completed)> onComplete;
};

class Audio {
public:
    static constexpr int kChannelCount = 16;
    // Maps a resource path ("sounds/sfx/snd_home.mp3") to the file to open.
    using Resolver = std::function<std::string(const std::string& resourcePath)>;

    virtual ~Audio() = default;

    // A missing or undecodable file prints one console line and gives a handle that plays nothing.
    virtual SoundPtr loadSound(const std::string& resourcePath) = 0;
    virtual SoundPtr loadStream(const std::string& resourcePath) = 0;

    // Returns the channel it plays on, or 0 when nothing plays (no handle, a handle that plays
    // nothing, a channel out of range, no free channel). Nothing is reported and no completion is
    // called for a play that returns 0. A sound already on the channel is replaced: it completes
    // as stopped before the new one starts. Only one stream plays at a time: a new stream replaces
    // a stream on any other channel the same way.
    virtual int play(const SoundPtr& sound, const PlayOptions& options) = 0;
    // Stops the channel (0: every channel); what played there completes as stopped, at once.
    virtual void stop(int channel) = 0;
    // Volume 0..1 (clamped); it stays with the channel across plays. Channel 0 sets every channel.
    virtual void setVolume(int channel, double volume) = 0;
    virtual double volume(int channel) const = 0;
    // Channel 0: whether anything plays at all.
    virtual bool isPlaying(int channel) const = 0;

    // Event-loop integration: the loop asks when something is due next and runs it with the clock
    // reading that time. Natural ends are delivered here, one at a time, in order of time.
    virtual std::optional<double> nextDue() const = 0;
    virtual void runDue(double now) = 0;
};

}  // namespace pebble
