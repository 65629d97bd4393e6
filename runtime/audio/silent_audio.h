#pragma once
// The audio of a run without a sound service (a test of the rules): every sound loads as one that
// cannot play, nothing plays and nothing ends; the channels keep the volumes they are given.
#include <array>

#include "runtime/audio/audio.h"

namespace pebble {

class SilentAudio : public Audio {
public:
    SoundPtr loadSound(const std::string& resourcePath) override {
        return std::make_shared<Sound>(resourcePath, false, false);
    }
    SoundPtr loadStream(const std::string& resourcePath) override {
        return std::make_shared<Sound>(resourcePath, true, false);
    }
    int play(const SoundPtr&, const PlayOptions&) override { return 0; }
    void stop(int) override {}
    void setVolume(int channel, double volume) override {
        if (channel >= 1 && channel <= kChannelCount) volumes_[static_cast<std::size_t>(channel)] = volume;
    }
    double volume(int channel) const override {
        return channel >= 1 && channel <= kChannelCount ? volumes_[static_cast<std::size_t>(channel)] : 1;
    }
    bool isPlaying(int) const override { return false; }
    std::optional<double> nextDue() const override { return std::nullopt; }
    void runDue(double) override {}

private:
    std::array<double, kChannelCount + 1> volumes_ = [] {
        std::array<double, kChannelCount + 1> v{};
        v.fill(1);
        return v;
    }();
};

}  // namespace pebble
