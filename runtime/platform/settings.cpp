/*
 * Turns the text of a settings file into a Settings value, and that value into a form fit for
 * diagnostics. parseSettings starts from the defaults and passes each known key to a small reader
 * that overwrites one field when the type fits and otherwise leaves a line in the problem list.
 * Secret values are wrapped as they are read, and publicSettingsJson reports only whether they are
 * set. fillPackageId is separate and works on plain link texts.
 */
#include "runtime/platform/settings.h"

#include <cmath>

namespace pebble {
namespace {

using Json = nlohmann::json;

void note(std::string* problems, const std::string& key, const char* why) {
    if (!problems) return;
    // The break goes before each entry but the first, so the list has no blank first line and no
    // trailing break.
    if (!problems->empty()) *problems += '\n';
    *problems += "setting " + key + " " + why + ", default kept";
}

void readText(const Json& obj, const char* key, std::string& into, std::string* problems) {
    auto it = obj.find(key);
    // A missing key is normal and goes unreported; a key present with null is a wrong type and
    // does get a line.
    if (it == obj.end()) return;
    if (it->is_string()) into = it->get<std::string>();
    else note(problems, key, "is not a text");
}

void readSecret(const Json& obj, const char* key, SecretText& into, std::string* problems) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (it->is_string()) into = SecretText(it->get<std::string>());
    else note(problems, key, "is not a text");
}

}  // namespace

Settings defaultSettings() { return Settings{}; }

Settings parseSettings(const std::string& text, std::string* problems) {
    Settings s = defaultSettings();
    // With exceptions switched off, malformed or empty text comes back as a discarded value, which
    // the next check catches together with valid JSON that is no object, such as [1].
    Json obj = Json::parse(text, nullptr, false);
    if (obj.is_discarded() || !obj.is_object()) {
        if (problems) *problems = "settings file is not a JSON object, defaults used";
        return s;
    }
    readText(obj, "apiBaseUrl", s.apiBaseUrl, problems);
    readText(obj, "adsBaseUrl", s.adsBaseUrl, problems);
    readText(obj, "adsEmail", s.adsEmail, problems);
    readSecret(obj, "adsPassword", s.adsPassword, problems);
    readText(obj, "storePackageId", s.storePackageId, problems);
    readText(obj, "storeDetailsLink", s.storeDetailsLink, problems);
    readText(obj, "storeRateLink", s.storeRateLink, problems);
    readText(obj, "storeAppsLink", s.storeAppsLink, problems);
    readText(obj, "supportLink", s.supportLink, problems);
    readSecret(obj, "saveKeyMaterial", s.saveKeyMaterial, problems);

    if (auto it = obj.find("storeAvailable"); it != obj.end()) {
        // Hand-written files often say 0/1 for a switch.
        if (it->is_boolean()) s.storeAvailable = it->get<bool>();
        else if (it->is_number()) s.storeAvailable = it->get<double>() != 0;
        else note(problems, "storeAvailable", "is not a boolean");
    }
    if (auto it = obj.find("musicVolume"); it != obj.end()) {
        // Only type and finiteness are checked, not the range; a whole number such as 15 is
        // accepted and read as 15.0.
        if (it->is_number() && std::isfinite(it->get<double>())) s.musicVolume = it->get<double>();
        else note(problems, "musicVolume", "is not a number");
    }
    return s;
}

nlohmann::json publicSettingsJson(const Settings& s) {
    return Json{{"apiBaseUrl", s.apiBaseUrl},
                {"adsBaseUrl", s.adsBaseUrl},
                {"adsEmail", s.adsEmail},
                {"adsPasswordSet", !s.adsPassword.empty()},
                {"storePackageId", s.storePackageId},
                {"storeDetailsLink", s.storeDetailsLink},
                {"storeRateLink", s.storeRateLink},
                {"storeAppsLink", s.storeAppsLink},
                {"supportLink", s.supportLink},
                {"saveKeyMaterialSet", !s.saveKeyMaterial.empty()},
                {"storeAvailable", s.storeAvailable},
                {"musicVolume", s.musicVolume}};
}

std::string fillPackageId(const std::string& link, const std::string& packageId) {
    static const std::string marker = "{id}";
    std::string out;
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = link.find(marker, pos);
        if (hit == std::string::npos) break;
        out.append(link, pos, hit - pos);
        out += packageId;
        pos = hit + marker.size();
    }
    out.append(link, pos);
    return out;
}

}  // namespace pebble
