#include "game/bridge/desktop_bridge.h"

#include <ctime>

#include "runtime/core/trace.h"

namespace pebble {

using nlohmann::json;

DesktopBridge::DesktopBridge(const Options& options, const Settings& settings, FileSystem& files,
                             AppControl& control)
    : version_(options),
      settings_(settings),
      files_(files),
      control_(control),
      cipher_(settings.saveKeyMaterial, files) {
    // The material exists from the first start on, before any save needs it.
    cipher_.ownMaterial();
}

std::string DesktopBridge::versions(int which) {
    return version_.answer(which);
}

std::string DesktopBridge::secureJson(bool encipher, const std::string& text, const std::string& key, bool keyMode) {
    return cipher_.secureJson(encipher, text, key, keyMode);
}

void DesktopBridge::logLine(const char* kind, const std::string& tag, const json& value) {
    json line{{"time", static_cast<long long>(std::time(nullptr))}, {"kind", kind}, {"tag", tag}, {"value", value}};
    // dump() escapes line ends, so every entry stays one line; bad UTF-8 is replaced, not thrown.
    std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
    // Asked at every line: another run of the game may be writing to the same log.
    if (auto size = files_.fileSize(Folder::Documents, kLogFile); size && *size + text.size() > kLogLimitBytes)
        files_.rename(Folder::Documents, kLogFile, kOlderLogFile);
    files_.append(Folder::Documents, kLogFile, text);
}

void DesktopBridge::flurryLog(const std::string& tag, const std::optional<std::string>& value) {
    logLine("event", tag, value ? json(*value) : json(nullptr));
}

void DesktopBridge::pushNotification(const std::string& tag, const json& value) { logLine("push", tag, value); }

bool DesktopBridge::checkCafeBazaarAvailable() { return settings_.storeAvailable; }

double DesktopBridge::getMusicVolume() { return settings_.musicVolume; }

void DesktopBridge::openSetting(const std::string& link, const char* what) {
    if (link.empty()) {
        consoleLine(std::string("No link set for ") + what);
        return;
    }
    control_.openLink(link);
}

void DesktopBridge::openAppOrMarketPage(const std::optional<std::string>& packageId, const std::string& link) {
    // No other app can be started here: the link, else the app's store page.
    if (!link.empty()) {
        control_.openLink(link);
    } else if (packageId && !packageId->empty()) {
        openSetting(fillPackageId(settings_.storeDetailsLink, *packageId), "the store's details page");
    } else {
        consoleLine("No app or store page to open");
    }
}

void DesktopBridge::shareTextClass() { consoleLine("Sharing is not available on the desktop"); }

void DesktopBridge::openCafeBazaarApps() {
    openSetting(fillPackageId(settings_.storeAppsLink, settings_.storePackageId), "the maker's apps");
}

void DesktopBridge::openCafeBazaarRate() {
    openSetting(fillPackageId(settings_.storeRateLink, settings_.storePackageId), "the rating page");
}

void DesktopBridge::openPebbleHopTelegram() { openSetting(settings_.supportLink, "the support channel"); }

}  // namespace pebble
