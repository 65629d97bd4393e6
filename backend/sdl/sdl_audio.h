#pragma once
// Audio in the window, through SDL_mixer. Sounds are decoded whole into chunks on mixer channels
// numbered like ours; streams are real streams (Mix_Music), and the mixer plays only one of
// those at a time, which is all the game needs (its music on channel 1). The mixer reports ends
// on its own thread; they are queued and delivered on the loop's thread in runDue.
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/audio/channel_audio.h"

struct Mix_Chunk;

namespace pebble {

class SdlAudio : public ChannelAudio {
public:
    using Clock = std::function<double()>;

    // Opens the sound device. Without one (or with another SdlAudio already open) it says so in
    // one console line and returns audio that plays silently but keeps time like the headless one.
    static std::unique_ptr<Audio> open(Resolver resolve, Clock now);
    ~SdlAudio() override;

    SoundPtr loadSound(const std::string& resourcePath) override;
    SoundPtr loadStream(const std::string& resourcePath) override;

    // "now" while the mixer has reported ends not yet delivered; the next step of a sound's
    // fade-in while one runs.
    std::optional<double> nextDue() const override;
    void runDue(double now) override;

    class MixerDevice;

protected:
    bool startOn(int channel, const Playing& playing) override;
    void haltOn(int channel, const Playing& playing) override;
    void applyVolume(int channel, double volume) override;

private:
    SdlAudio(Resolver resolve, Clock now, std::shared_ptr<MixerDevice> device);
    std::string fileFor(const std::string& resourcePath) const;
    // Sounds fade in here rather than in the mixer, whose fade would undo a volume set meanwhile.
    struct Fade {
        std::uint64_t id;
        double start;
        double ms;
        double next;
    };
    void stepFades(double now);
    double fadeLevel(int channel, double now) const;

    static void channelDone(int mixerChannel);
    static void musicDone();

    Resolver resolve_;
    Clock now_;
    std::shared_ptr<MixerDevice> device_;
    // Decoded sounds, shared while loaded; a sound decodes on its first play.
    std::shared_ptr<std::unordered_map<std::string, std::weak_ptr<Mix_Chunk>>> chunks_ =
        std::make_shared<std::unordered_map<std::string, std::weak_ptr<Mix_Chunk>>>();
    std::array<std::optional<Fade>, kChannelCount + 1> fades_{};

    // Which play each mixer channel and the music carry, so a late report of an end that was
    // already stopped is recognised and dropped. Shared with the mixer's thread.
    mutable std::mutex mutex_;
    std::array<std::uint64_t, kChannelCount + 1> chunkIds_{};
    std::uint64_t musicId_ = 0;
    int musicChannel_ = 0;
    std::vector<std::pair<int, std::uint64_t>> finished_;

    static std::atomic<SdlAudio*> active_;
};

}  // namespace pebble
