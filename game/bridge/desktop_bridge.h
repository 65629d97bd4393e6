#pragma once
// The bridge of the window. There is no phone behind it: analytics events and push tags go to a
// local log in the documents folder and nowhere else, store and support pages open as links
// from the settings, and the store check and music volume come from the settings.
#include <cstdint>

#include "game/bridge/bridge.h"
#include "game/bridge/bridge_cipher.h"
#include "game/bridge/build_version.h"
#include "runtime/platform/app_control.h"
#include "runtime/platform/options.h"
#include "runtime/platform/settings.h"

namespace pebble {

class DesktopBridge : public Bridge {
public:
    static constexpr const char* kLogFile = "analytics.log";
    // Past this size the log becomes kOlderLogFile (replacing the one before) and starts afresh:
    // about three hours of play each, so at most twice this on disk.
    static constexpr const char* kOlderLogFile = "analytics.log.1";
    static constexpr std::uint64_t kLogLimitBytes = 1024 * 1024;

    DesktopBridge(const Options& options, const Settings& settings, FileSystem& files, AppControl& control);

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
    void logLine(const char* kind, const std::string& tag, const nlohmann::json& value);
    void openSetting(const std::string& link, const char* what);

    AppVersion version_;
    Settings settings_;
    FileSystem& files_;
    AppControl& control_;
    BridgeCipher cipher_;
};

}  // namespace pebble
