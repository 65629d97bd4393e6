#pragma once
// Small stand-ins for the shell's tests: a bridge that records what it is told and enciphers with
// the real save cipher, and an audio that records plays and ends them on request.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/desktop/desktop_file_system.h"
#include "game/bridge/bridge.h"
#include "game/bridge/bridge_cipher.h"
#include "runtime/audio/audio.h"
#include "tests/unit/platform/temp_dir.h"

namespace pebble::testing {

struct Folders {
    TempDir dir;
    DesktopFileSystem files{{dir / "resources", dir / "documents", dir / "caches", dir / "tmp"}};
};

class FakeBridge : public Bridge {
public:
    explicit FakeBridge(FileSystem& files) : cipher_(SecretText("00ff:11"), files) {}

    std::vector<std::pair<std::string, std::optional<std::string>>> logs;
    std::vector<std::pair<std::string, nlohmann::json>> pushes;
    int keyRequests = 0;
    bool cipherFails = false;
    bool noKey = false;  // the key cannot be had, as when the stored material does not read

    std::string versions(int which) override { return which == 1 ? "1.2" : "12"; }
    std::string secureJson(bool encipher, const std::string& text, const std::string& key, bool keyMode) override {
        if (keyMode) ++keyRequests;
        if (keyMode && noKey) return "";
        if (cipherFails && !keyMode) return "";
        return cipher_.secureJson(encipher, text, key, keyMode);
    }
    void flurryLog(const std::string& tag, const std::optional<std::string>& value) override {
        logs.emplace_back(tag, value);
    }
    void pushNotification(const std::string& tag, const nlohmann::json& value) override {
        pushes.emplace_back(tag, value);
    }
    bool checkCafeBazaarAvailable() override { return true; }
    double getMusicVolume() override { return 15; }
    void openAppOrMarketPage(const std::optional<std::string>&, const std::string&) override {}
    void shareTextClass() override {}
    void openCafeBazaarApps() override {}
    void openCafeBazaarRate() override {}
    void openPebbleHopTelegram() override {}

private:
    BridgeCipher cipher_;
};

class FakeAudio : public Audio {
public:
    struct Play {
        std::string path;
        PlayOptions options;
    };
    std::vector<std::string> loaded;  // in order, streams marked "stream:"
    std::vector<Play> plays;
    std::vector<int> stops;
    double volumes[kChannelCount + 1] = {};

    SoundPtr loadSound(const std::string& p) override {
        loaded.push_back(p);
        return std::make_shared<Sound>(p, false, true);
    }
    SoundPtr loadStream(const std::string& p) override {
        loaded.push_back("stream:" + p);
        return std::make_shared<Sound>(p, true, true);
    }
    int play(const SoundPtr& sound, const PlayOptions& options) override {
        if (!sound) return 0;
        plays.push_back({sound->path(), options});
        return options.channel;
    }
    // Ends the last play with its completion, as a natural end or a stop.
    void finishLast(bool completed) {
        auto done = plays.back().options.onComplete;
        if (done) done(completed);
    }
    void stop(int channel) override { stops.push_back(channel); }
    void setVolume(int channel, double v) override { volumes[channel] = v; }
    double volume(int channel) const override { return volumes[channel]; }
    bool isPlaying(int) const override { return false; }
    std::optional<double> nextDue() const override { return std::nullopt; }
    void runDue(double) override {}

    std::vector<std::string> playedPaths() const {
        std::vector<std::string> out;
        for (const auto& p : plays) out.push_back(p.path);
        return out;
    }
};

}  // namespace pebble::testing
