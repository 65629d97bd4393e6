#pragma once
// The bridge of headless runs: answers from the driver's options, enciphers like the desktop
// bridge, and reports every call as a "bridge" event {op, args} with key material and keys
// shown as "***".
#include "game/bridge/bridge.h"
#include "game/bridge/bridge_cipher.h"
#include "game/bridge/build_version.h"
#include "runtime/platform/options.h"

namespace pebble {

class RecordingBridge : public Bridge {
public:
    RecordingBridge(const Options& options, SecretText settingsMaterial, FileSystem& files);

    std::string versions(int which) override;
    std::string secureJson(bool encipher, const std::string& text, const std::string& key, bool keyMode) override;
    void flurryLog(const std::string& tag, const std::optional<std::string>& value) override;
    void pushNotification(const std::string& tag, const nlohmann::json& value) override;
    bool checkCafeBazaarAvailable() override;
    double getMusicVolume() override;
    void openAppOrMarketPage(const std::optional<std::string>& packageId, const std::string& link) override;
    void shareTextClass() override;
    void openCafeBazaarApps() override;
    void openCafeBazaarRate() override;
    void openPebbleHopTelegram() override;

private:
    void report(const char* op, nlohmann::json args);

    AppVersion version_;
    bool storeAvailable_;
    double musicVolume_;
    BridgeCipher cipher_;
};

}  // namespace pebble
