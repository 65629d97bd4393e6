/*
 * Answers bridge calls without opening pages or writing an analytics log, so a run can be followed
 * from its trace. Each operation reports its name and arguments first and only then works out its
 * answer, which is not part of the event. Only secureJson does more than report and return a set
 * value: it hides secrets in the event, then hands the unmasked arguments to the cipher.
 */
#include "game/bridge/recording_bridge.h"

#include "runtime/core/trace.h"
#include "runtime/net/secret_mask.h"

namespace pebble {

using nlohmann::json;

RecordingBridge::RecordingBridge(const Options& options, SecretText settingsMaterial, FileSystem& files)
    : version_(options),
      storeAvailable_(options.storeAvailable),
      musicVolume_(options.musicVolume),
      cipher_(std::move(settingsMaterial), files) {}

void RecordingBridge::report(const char* op, json args) { Trace::emit("bridge", {{"op", op}, {"args", std::move(args)}}); }

std::string RecordingBridge::versions(int which) {
    report("versions", json::array({which}));
    return version_.answer(which);
}

std::string RecordingBridge::secureJson(bool encipher, const std::string& text, const std::string& key,
                                        bool keyMode) {
    // The key material is the text in key mode; otherwise the text is a record or its cipher, and
    // only the key is secret. A record that happens to quote the material is masked too.
    std::vector<std::string> secrets{key};
    // Null until the own material is first needed, so looking here never creates the key file; the
    // cipher call below may.
    if (const SecretText* own = cipher_.knownMaterial()) secrets.push_back(own->reveal());
    // In key mode the whole text is hidden, even when empty, so the event does not tell whose
    // material was used.
    json shownText = keyMode ? json("***") : json(maskSecrets(text, secrets));
    report("secureJson", json::array({encipher, shownText, "***", keyMode ? json(true) : json("")}));
    return cipher_.secureJson(encipher, text, key, keyMode);
}

void RecordingBridge::flurryLog(const std::string& tag, const std::optional<std::string>& value) {
    report("flurryLog", json::array({tag, value ? json(*value) : json(nullptr)}));
}

void RecordingBridge::pushNotification(const std::string& tag, const json& value) {
    report("pushNotification", json::array({tag, value}));
}

bool RecordingBridge::checkCafeBazaarAvailable() {
    // An explicit empty array: a default json would show args as null instead of [].
    report("checkCafeBazaarAvailable", json::array());
    return storeAvailable_;
}

double RecordingBridge::getMusicVolume() {
    report("getMusicVolume", json::array());
    return musicVolume_;
}

void RecordingBridge::openAppOrMarketPage(const std::optional<std::string>& packageId, const std::string& link) {
    // A missing packageId is reported as null, an empty one as "".
    report("openAppOrMarketPage", json::array({packageId ? json(*packageId) : json(nullptr), link}));
}

void RecordingBridge::shareTextClass() { report("shareTextClass", json::array()); }
void RecordingBridge::openCafeBazaarApps() { report("openCafeBazaarApps", json::array()); }
void RecordingBridge::openCafeBazaarRate() { report("openCafeBazaarRate", json::array()); }
void RecordingBridge::openPebbleHopTelegram() { report("openPebbleHopTelegram", json::array()); }

}  // namespace pebble
