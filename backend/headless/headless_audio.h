#pragma once
// Audio on the virtual clock: nothing is heard, but every play lasts its file's real length
// (times its plays) and then ends by itself, so chains of clips behave as on a device.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "runtime/audio/channel_audio.h"

namespace pebble {

class HeadlessAudio : public ChannelAudio {
public:
    using Clock = std::function<double()>;

    HeadlessAudio(Resolver resolve, Clock now);
    ~HeadlessAudio() override;

    SoundPtr loadSound(const std::string& resourcePath) override;
    SoundPtr loadStream(const std::string& resourcePath) override;

    std::optional<double> nextDue() const override;
    void runDue(double now) override;

    // The sound on the channel ends naturally now; false when nothing plays there.
    bool finishNow(int channel);

    // Milliseconds one play of the sound lasts; empty for a handle that plays nothing.
    static std::optional<double> lengthMs(const Sound& sound);

protected:
    bool startOn(int channel, const Playing& playing) override;
    void haltOn(int channel, const Playing& playing) override;
    void applyVolume(int channel, double volume) override {}

private:
    class Decoder;
    struct Length {
        bool found = false;
        std::optional<double> ms;  // empty: there but not decodable
    };
    struct End {
        std::uint64_t id;
        double at;
    };

    SoundPtr load(const std::string& resourcePath, bool stream);

    Resolver resolve_;
    Clock now_;
    std::unique_ptr<Decoder> decoder_;
    std::unordered_map<std::string, Length> lengths_;  // by file, decoded once
    std::array<std::optional<End>, kChannelCount + 1> ends_{};
};

}  // namespace pebble
