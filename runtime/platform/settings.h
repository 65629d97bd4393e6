#pragma once
// Settings of the build: server addresses, the house-ad account, the store's links, the save-file
// key material. They come from a settings file (see settings_file.h in the desktop backend);
// every key missing or of the wrong type keeps its default, so a bad file never stops the app.
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/platform/secret_text.h"

namespace pebble {

struct Settings {
    std::string apiBaseUrl;        // the game's API server, ending in "/api/"
    std::string adsBaseUrl;        // the house-ad service
    std::string adsEmail;
    SecretText adsPassword;
    std::string storePackageId;
    std::string storeDetailsLink = "bazaar://details?id={id}";  // "{id}": a package id
    std::string storeRateLink = "bazaar://details?id={id}";
    std::string storeAppsLink;
    std::string supportLink;
    SecretText saveKeyMaterial;
    bool storeAvailable = false;
    double musicVolume = 15;
};

// The shipped defaults: no server, no account, no key material.
Settings defaultSettings();

// Reads a settings file's text. A text that is not a JSON object gives the defaults; a key of the
// wrong type keeps its default. `problems` (when given) gets one line per ignored entry, naming
// the key only.
Settings parseSettings(const std::string& text, std::string* problems = nullptr);

// The settings without their secrets (only whether each is set), for diagnostics.
nlohmann::json publicSettingsJson(const Settings& settings);

// A store link with every "{id}" replaced by the package id.
std::string fillPackageId(const std::string& link, const std::string& packageId);

}  // namespace pebble
