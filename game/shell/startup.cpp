#include "game/shell/startup.h"

#include <memory>

#include "game/bridge/bridge.h"
#include "game/shell/context.h"
#include "game/shell/copy_file.h"
#include "game/shell/loadsave.h"
#include "game/shell/sounds.h"
#include "runtime/audio/audio.h"
#include "runtime/core/trace.h"
#include "runtime/platform/settings.h"

namespace pebble {
namespace {

constexpr const char* kUserFile = "userInfo.json";
constexpr const char* kSettingsFile = "setting.json";
constexpr const char* kReadmeFile = "readme.txt";

// The user record: read it; when it does not read, the resource copy becomes the record, saved
// enciphered from then on. The file that did not read is moved aside first; when nothing may be
// written (no key this run, or the old file could not be moved), the copy is kept in memory only.
void prepareUserRecord(Runtime& runtime, SaveFiles* saves, Records& records, std::optional<nlohmann::json> stored,
                       bool writable) {
    // A record without its object `user` is of no use to the menus: made again like a lost one.
    if (stored && !isUserRecord(*stored)) stored.reset();
    if (!stored) {
        if (writable && saves->keepDamaged(kUserFile)) {
            copyFile(*runtime.files, kUserFile, std::nullopt, kUserFile, Folder::Documents, true);
            stored = saves->loadUnsecureTable(kUserFile);
            if (stored) saves->saveTable(*stored, kUserFile);
        } else if (auto text = runtime.files->read(Folder::Resource, kUserFile)) {
            stored = decodeRecord(*text);
        }
    }
    records.loadedUserInfo = stored.value_or(nlohmann::json::object());
}

}  // namespace

bool isUserRecord(const nlohmann::json& record) {
    auto user = record.find("user");
    return record.is_object() && user != record.end() && user->is_object();
}

nlohmann::json defaultSettingsRecord(const nlohmann::json& versionName) {
    return {
        {"version", versionName},
        {"adsUrl", "0"},
        {"adsAppName", "0"},
        {"lastPlayedGame", "0"},
        {"Setting", {{"music", true}, {"sound", true}, {"tutorial", false}, {"blockedVersion", 0}}},
    };
}

SettingsAtStart settingsAtStart(const std::optional<nlohmann::json>& stored, const nlohmann::json& versionName) {
    if (!stored || !stored->is_object()) return {defaultSettingsRecord(versionName), true, true};
    SettingsAtStart out{*stored, false, false};
    auto it = out.record.find("version");
    // json's == compares kind and value: "23" and 23 differ, as they should.
    if (it == out.record.end() || *it != versionName) {
        out.record["version"] = versionName;
        out.save = true;
    }
    return out;
}

void Context::startUp() {
    if (started_) return;
    started_ = true;
    Runtime& runtime = runtime_;
    RunSettings& sh = settings_;
    // The run environment, read once: the simulator has no bridge, whatever was handed over.
    sh.simulator = runtime.options.simulator;
    Bridge* bridge = sh.simulator ? nullptr : givenBridge_;
    sh.bridge = bridge;

    // The status bar: the desktop window and the headless run have none to hide. The save files
    // were made with the context.
    SaveFiles* saves = records_.saveFiles();
    navigation_.isMainMenuShown = true;
    navigation_.backKeyGuarded = false;
    // Effects, channels, clips and streams, then the volumes of channels 4, 3 and 1.
    sounds_ = std::make_unique<ShellSounds>(*runtime.audio, services_, music_, bridge);
    sounds_->load();
    sh.bgMainVolume = 1;
    navigation_.prevScene.clear();
    // Praise and warning from here on.
    if (ownFeedback_) feedback_.switchTo(*sounds_);

    // The installed version: code first, then name.
    nlohmann::json versionName = 0;
    if (bridge) {
        sh.appVersionCode = bridge->versions(2);
        sh.appVersionName = bridge->versions(1);
        versionName = sh.appVersionName;
    } else {
        sh.appVersionCode = "0";
        sh.appVersionName = "0";
    }

    if (saves) {
        // The key comes before any save file is touched. Without one, this run writes no record.
        saves->obtainSaveKey();
        const bool writable = saves->canWrite();
        std::optional<nlohmann::json> user = saves->loadTable(kUserFile);
        // Copied at every start; never read back.
        copyFile(*runtime.files, kReadmeFile, std::nullopt, kReadmeFile, Folder::Documents, true);
        prepareUserRecord(runtime, saves, records_, std::move(user), writable);
        SettingsAtStart settings = settingsAtStart(saves->loadTable(kSettingsFile), versionName);
        if (settings.save && writable && (!settings.created || saves->keepDamaged(kSettingsFile))) {
            if (settings.created) consoleLine("create setting.json");
            saves->saveTable(settings.record, kSettingsFile);
        }
        records_.loadedSettings = std::move(settings.record);
        // The music switch as stored, so that whatever menu comes first plays at the right volume.
        const nlohmann::json& stored = records_.loadedSettings;
        if (auto s = stored.find("Setting"); s != stored.end() && s->is_object()) {
            auto music = s->find("music");
            if (music != s->end() && music->is_boolean()) sh.bgMainVolume = music->get<bool>() ? 1 : 0;
        }
    }

    // The analytics functions; the main menu defines its own after this.
    tags_.open(bridge);
}

}  // namespace pebble
