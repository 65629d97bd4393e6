/*
 * Shows the two version alerts and keeps the blocked version in the settings record. An answer to
 * the blocked alert is written there; at a later menu visit blockedVersionTest reads it back,
 * compares it with the installed code and, if it still blocks, brings the same alert up after a
 * delay. The callbacks hold references to the services, records and run settings, so these must
 * live until the alert is answered or the timer has run.
 */
#include "game/menus/version_alerts.h"

#include "game/shell/context.h"
#include "game/shell/update_check.h"
#include "runtime/platform/alerts.h"
#include "runtime/platform/app_control.h"
#include "runtime/platform/settings.h"
#include "runtime/runtime.h"

namespace pebble {

const char* const kVersionAlertTitle = "پبل هاپ!";
const char* const kNewVersionText = "نسخه جدید پبل هاپ رو بگیر ، اینم تغییرات جدیدش : \n ";
const char* const kBlockedVersionText = "این نسخه از بازی دیگه از کار افتاده :( نسخه جدید پبل هاپ رو بگیر";
const char* const kGetFromStoreButton = "همین الان از کافه بازار بگیر";
const char* const kLaterButton = "بعدا";
const char* const kQuitButton = "خروج";

namespace {

constexpr double kBlockedAlertDelayMs = 3000;

void quitApp(const Services& services) {
    services.control().requestExit();
}

}  // namespace

void openStorePage(const Services& services) {
    const Settings& s = services.settings();
    services.control().openLink(fillPackageId(s.storeDetailsLink, s.storePackageId));
}

void newVersionAlert(const Services& services, const std::string& message) {
    // Buttons are numbered from 1 in the order of the list, so 1 is the store; any other answer
    // just closes the alert.
    services.alerts().show(kVersionAlertTitle, kNewVersionText + message, {kGetFromStoreButton, kLaterButton}, [&services](int button) {
        if (button == 1) openStorePage(services);
    });
}

void blockedVersionAlert(const Services& services, Records& records, const RunSettings& run) {
    services.alerts().show(kVersionAlertTitle, kBlockedVersionText, {kGetFromStoreButton, kQuitButton}, [&services, &records, &run](int button) {
        // Read again when the answer comes, so that settings saved while the alert stood are not
        // overwritten with older ones.
        nlohmann::json record = records.loadSettings();
        storeBlockedVersion(record, updateCheckVersion(run));
        // Saved before the store opens and the exit is requested, since the app may not run on
        // after those.
        records.saveSettings(record);
        if (button == 1) openStorePage(services);
        quitApp(services);
    });
}

bool isVersionBlocked(const nlohmann::json& settingsRecord, const nlohmann::json& versionCode) {
    // With nothing stored the comparison is against 0, which blocks no positive version code.
    nlohmann::json stored = 0;
    if (settingsRecord.is_object()) {
        auto setting = settingsRecord.find("Setting");
        if (setting != settingsRecord.end() && setting->is_object()) {
            auto it = setting->find("blockedVersion");
            if (it != setting->end()) stored = *it;
        }
    }
    std::optional<double> blocked = readNumber(stored);
    std::optional<double> code = readNumber(versionCode);
    // A stored 12 blocks codes 11 and 12 but not 13, so installing a newer version lifts the block
    // without the record being cleared.
    return blocked && code && *blocked >= *code;
}

void storeBlockedVersion(nlohmann::json& settingsRecord, const nlohmann::json& versionName) {
    if (!settingsRecord.is_object()) settingsRecord = nlohmann::json::object();
    // A missing key is inserted as null here and becomes an object on the next line; the other
    // settings in an existing object stay.
    nlohmann::json& setting = settingsRecord["Setting"];
    if (!setting.is_object()) setting = nlohmann::json::object();
    setting["blockedVersion"] = versionName;
}

void blockedVersionTest(const Services& services, Records& records, const RunSettings& run) {
    // The code is compared now, not when the timer fires.
    if (!isVersionBlocked(records.loadSettings(), run.appVersionCode)) return;
    // Not held: the alert comes whatever scene is current when it is due.
    services.appScope().after(kBlockedAlertDelayMs, [&services, &records, &run] { blockedVersionAlert(services, records, run); });
}

}  // namespace pebble
