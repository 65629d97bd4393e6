#pragma once
// The two alerts of the update check: a newer version that can be put off, and a blocked version
// that ends the app whatever the answer. An answer to the blocked one is remembered in the
// settings record, so the blocked-version test shows it again at every visit to the main menu.
#include <string>

#include <nlohmann/json.hpp>

namespace pebble {

class Records;
class Services;
struct RunSettings;

extern const char* const kVersionAlertTitle;
extern const char* const kNewVersionText;  // the change notes follow it directly
extern const char* const kBlockedVersionText;
extern const char* const kGetFromStoreButton;
extern const char* const kLaterButton;
extern const char* const kQuitButton;

void newVersionAlert(const Services& services, const std::string& message);
void blockedVersionAlert(const Services& services, Records& records, const RunSettings& run);

// Whether the stored `blockedVersion` of `Setting` reaches the installed version code, both read
// as numbers; a missing value is the default 0, one that is no number blocks nothing.
bool isVersionBlocked(const nlohmann::json& settingsRecord, const nlohmann::json& versionCode);
// Writes `blockedVersion` of `Setting`, making `Setting` an object when it is not one.
void storeBlockedVersion(nlohmann::json& settingsRecord, const nlohmann::json& versionName);

// The main menu's test at every show on a device: a blocked version gets its alert 3000 ms
// later, on a timer of the app, whatever scene is current then.
void blockedVersionTest(const Services& services, Records& records, const RunSettings& run);

// The store's details page of this app, from the settings.
void openStorePage(const Services& services);

}  // namespace pebble
