/*
 * Runs the desktop and recording bridges on real files in a temporary folder and reads their
 * effects back from return values, files and trace events. `World` holds the folder, file system,
 * app control and event list that the bridges work with, so it is declared before them and
 * outlives them. The key tests follow one path: `saveKey` obtains a key from material that is
 * passed in, set or stored, and `secureJson` then enciphers or deciphers with it. An empty string
 * is the answer when there is no key or a box does not open.
 */
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <future>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "backend/desktop/desktop_file_system.h"
#include "game/bridge/desktop_bridge.h"
#include "game/bridge/make_bridge.h"
#include "game/bridge/recording_bridge.h"
#include "runtime/core/trace.h"
#include "tests/unit/platform/temp_dir.h"

namespace pebble {
namespace {

using nlohmann::json;

struct World {
    testing::TempDir dir;
    // Built from `dir`, so `dir` must stay declared above it.
    DesktopFileSystem files{{dir / "resources", dir / "documents", dir / "caches", dir / "tmp"}};
    RecordingAppControl control{"bazaar", [] {}};
    std::vector<json> events;

    World() {
        // The sink holds `this`: a `World` must stay where it was made, and its destructor has to
        // remove the sink before `events` goes.
        Trace::setSink([this](const json& e) { events.push_back(e); });
    }
    ~World() { Trace::setSink(nullptr); }
};

// The key exactly as the save files obtain it at start.
std::string saveKey(Bridge& b, const std::string& material) { return b.secureJson(false, material, "x", true); }

// A first start with no material in the settings: the bridge makes the material and keeps it.
std::string firstStartKey(World& w, const Options& o) {
    // This bridge is gone on return, so a later bridge that gives the same key can only have got
    // it through the files of `w`.
    DesktopBridge first(o, Settings{}, w.files, w.control);
    return saveKey(first, "");
}

// The real path on disk, so that a test can look at the file and change it behind the bridge's
// back.
std::string materialPath(const World& w) { return w.dir / ("documents/" + std::string(BridgeCipher::kMaterialFile)); }

TEST(DesktopBridge, SaveKeyIsStableForTheSameMaterialAndDiffersOtherwise) {
    World w;
    Settings s;
    s.saveKeyMaterial = SecretText("0123abcd:ef");
    Options o;
    DesktopBridge first(o, s, w.files, w.control);
    DesktopBridge second(o, s, w.files, w.control);
    // With the last flag true, the second argument is key material and the answer is the key. With
    // it false, the first flag chooses between enciphering (true) and deciphering (false). Empty
    // material means the bridge uses its own, here from the settings.
    const std::string key = saveKey(first, "");
    EXPECT_FALSE(key.empty());
    EXPECT_EQ(key, saveKey(second, ""));
    EXPECT_EQ(key, saveKey(second, "0123abcd:ef"));
    // Material passed in takes precedence over the settings.
    EXPECT_NE(key, saveKey(second, "other"));
    // The key must not carry the material in readable form.
    EXPECT_EQ(key.find("0123abcd"), std::string::npos);

    // What one start saved, the next start reads.
    std::string box = first.secureJson(true, R"({"a":1})", key, false);
    EXPECT_EQ(second.secureJson(false, box, key, false), R"({"a":1})");
    // The wrong key gives an empty text, not garbage that a caller might take for a save.
    EXPECT_EQ(second.secureJson(false, box, saveKey(second, "other"), false), "");
    EXPECT_FALSE(w.files.exists(Folder::Documents, BridgeCipher::kMaterialFile));  // settings had material
}

TEST(DesktopBridge, WithoutMaterialOneIsMadeOnceAndKeptOwnerOnly) {
    World w;
    Options o;
    const std::string key = firstStartKey(w, o);
    const std::string path = materialPath(w);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask leaves the permission bits. Whoever reads this file can derive the save key, so
    // group and others get nothing.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    DesktopBridge later(o, Settings{}, w.files, w.control);
    EXPECT_EQ(saveKey(later, ""), key);

    World elsewhere;  // another installation gets its own key
    DesktopBridge other(o, Settings{}, elsewhere.files, elsewhere.control);
    EXPECT_NE(saveKey(other, ""), key);
}

// Whoever can still open it (root ignores permissions) reads the file; the case is then moot.
bool readable(const std::string& path) { return std::ifstream(path).good(); }

// New material would mean a new key, and saves made with the old key would no longer open. So a
// stored file that cannot be read has to stay, even though this start then has no key.
TEST(DesktopBridge, StoredMaterialThatCannotBeReadIsNeverReplacedAndGivesNoKey) {
    World w;
    Options o;
    const std::string key = firstStartKey(w, o);
    const std::string path = materialPath(w);
    std::ifstream in(path);
    const std::string material((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto noKeyAndKept = [&](const char* what) {
        SCOPED_TRACE(what);
        // A new bridge for each case, as at a new start, so no key from an earlier one can be at
        // hand.
        DesktopBridge b(o, Settings{}, w.files, w.control);
        EXPECT_EQ(saveKey(b, ""), "");
        // Without a key nothing is enciphered: the result is empty, not a box sealed with an empty
        // key.
        EXPECT_EQ(b.secureJson(true, R"({"a":1})", "", false), "");
        EXPECT_TRUE(w.files.present(Folder::Documents, BridgeCipher::kMaterialFile));
    };

    // A folder in its place: fails to read even for root.
    ASSERT_EQ(::rename(path.c_str(), (path + ".kept").c_str()), 0);
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    noKeyAndKept("a folder in its place");
    struct stat st {};
    // `present` would also hold for a new file at this path, so the kind is checked as well.
    EXPECT_TRUE(::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) << "replaced";
    // `rmdir` removes only an empty folder, so this also shows that nothing was put inside it.
    ASSERT_EQ(::rmdir(path.c_str()), 0);
    ASSERT_EQ(::rename((path + ".kept").c_str(), path.c_str()), 0);

    // No permission to read it.
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    // Root can read the file in spite of mode 0, and would then get the usual key.
    if (!readable(path)) noKeyAndKept("no permission");
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);

    std::ifstream again(path);
    // Neither failed start changed a byte of the material, so the key below is the first one
    // again.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), material);
    DesktopBridge later(o, Settings{}, w.files, w.control);
    EXPECT_EQ(saveKey(later, ""), key);
}

TEST(DesktopBridge, AnswersFromSettingsLogsLocallyAndOpensSettingLinks) {
    World w;
    Settings s;
    s.storePackageId = "org.example.hop";
    // `{id}` is replaced by a package id: the store package for the rate link, or the one passed
    // to `openAppOrMarketPage`.
    s.storeRateLink = "bazaar://details?id={id}";
    s.supportLink = "https://t.me/example";
    s.storeAvailable = true;
    s.musicVolume = 4;
    Options o;
    o.versionName = "2.5";
    DesktopBridge b(o, s, w.files, w.control);

    EXPECT_EQ(b.versions(1), "2.5");
    // No version code is set in the options, so the one built into the program is the answer.
    EXPECT_EQ(b.versions(2), PEBBLE_VERSION_CODE);
    EXPECT_TRUE(b.checkCafeBazaarAvailable());
    EXPECT_EQ(b.getMusicVolume(), 4);
    EXPECT_FALSE(DesktopBridge(Options{}, Settings{}, w.files, w.control).checkCafeBazaarAvailable());
    EXPECT_EQ(DesktopBridge(Options{}, Settings{}, w.files, w.control).getMusicVolume(), 15);

    b.flurryLog("share", std::nullopt);
    b.pushNotification("startDay", 1700000000);
    auto log = w.files.read(Folder::Documents, DesktopBridge::kLogFile);
    ASSERT_TRUE(log);
    // The log holds one JSON object per line, in the order of the calls.
    std::istringstream lines(*log);
    std::string l1, l2;
    std::getline(lines, l1);
    std::getline(lines, l2);
    EXPECT_EQ(json::parse(l1)["tag"], "share");
    EXPECT_EQ(json::parse(l1)["kind"], "event");
    EXPECT_EQ(json::parse(l2)["value"], 1700000000);

    // Drops what the calls above may have traced, so that only the five calls below are counted.
    w.events.clear();
    b.openCafeBazaarRate();
    b.openPebbleHopTelegram();
    b.openCafeBazaarApps();  // no link set: a console line, nothing opened
    b.shareTextClass();
    b.openAppOrMarketPage(std::string("org.example.two"), "");
    std::vector<std::string> opened, printed;
    for (auto& e : w.events) {
        if (e["ev"] == "link.open") opened.push_back(e["url"]);
        if (e["ev"] == "print") printed.push_back(e["text"]);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"bazaar://details?id=org.example.hop", "https://t.me/example",
                                                "bazaar://details?id=org.example.two"}));
    // One line for the apps page without a link and one for the share call; the other three calls
    // opened links.
    EXPECT_EQ(printed.size(), 2u);
}

TEST(RecordingBridge, ReportsEveryCallWithSecretsMasked) {
    World w;
    Options o;
    o.versionName = "3";
    o.versionCode = "30";
    o.storeAvailable = false;
    o.musicVolume = 8;
    RecordingBridge b(o, SecretText(), w.files);

    // The order of the calls from here on matters: the checks below pick them by index, from 0 for
    // this one to 14 for the last.
    EXPECT_EQ(b.versions(2), "30");
    EXPECT_EQ(b.versions(1), "3");
    const std::string material = "feedbeef:cafe";
    const std::string key = saveKey(b, material);
    const std::string box = b.secureJson(true, R"({"v":1})", key, false);
    EXPECT_EQ(b.secureJson(false, box, key, false), R"({"v":1})");
    EXPECT_EQ(b.secureJson(false, "garbage", key, false), "");
    b.flurryLog("sound", std::nullopt);
    b.pushNotification("share", 1);
    EXPECT_FALSE(b.checkCafeBazaarAvailable());
    EXPECT_EQ(b.getMusicVolume(), 8);
    b.openAppOrMarketPage(std::nullopt, "bazaar://details?id=x");
    b.shareTextClass();
    b.openCafeBazaarApps();
    b.openCafeBazaarRate();
    b.openPebbleHopTelegram();

    std::vector<json> calls;
    for (auto& e : w.events) {
        if (e["ev"] == "bridge") calls.push_back(e);
        std::string text = e.dump();
        // Searched in every event, not just in the bridge calls. Half of the material is enough to
        // look for, so a shortened leak is found too.
        EXPECT_EQ(text.find("feedbeef"), std::string::npos) << text;
        EXPECT_EQ(text.find(key), std::string::npos) << text;
    }
    ASSERT_EQ(calls.size(), 15u);
    // Leaves out the other fields, such as `t`, so that the comparison does not depend on them.
    auto call = [&](std::size_t i) { return json{{"op", calls[i]["op"]}, {"args", calls[i]["args"]}}; };
    EXPECT_EQ(call(0), (json{{"op", "versions"}, {"args", {2}}}));
    // When a key is asked for, the material and the argument after it are both masked.
    EXPECT_EQ(call(2), (json{{"op", "secureJson"}, {"args", {false, "***", "***", true}}}));
    // When enciphering, the plain text is shown and the key masked. The final `false` is recorded
    // as an empty string.
    EXPECT_EQ(call(3), (json{{"op", "secureJson"}, {"args", {true, R"({"v":1})", "***", ""}}}));
    // An argument that was not given is recorded as null, which keeps it distinct from an empty
    // text.
    EXPECT_EQ(call(6), (json{{"op", "flurryLog"}, {"args", {"sound", nullptr}}}));
    EXPECT_EQ(call(7), (json{{"op", "pushNotification"}, {"args", {"share", 1}}}));
    EXPECT_EQ(call(10), (json{{"op", "openAppOrMarketPage"}, {"args", {nullptr, "bazaar://details?id=x"}}}));
    EXPECT_EQ(call(14), (json{{"op", "openPebbleHopTelegram"}, {"args", json::array()}}));
    EXPECT_TRUE(calls[14].contains("t"));
}

TEST(RecordingBridge, EnciphersLikeTheDesktopBridge) {
    World w;
    Settings s;
    s.saveKeyMaterial = SecretText("shared");
    RecordingBridge headless(Options{}, s.saveKeyMaterial, w.files);
    DesktopBridge window(Options{}, s, w.files, w.control);
    const std::string key = saveKey(headless, "");
    EXPECT_EQ(key, saveKey(window, ""));
    // Sealed by one bridge and opened by the other, so a save can move between a headless run and
    // the window.
    EXPECT_EQ(window.secureJson(false, headless.secureJson(true, "[1]", key, false), key, false), "[1]");
}

TEST(MakeBridge, NoneInTheSimulatorRecordingHeadlessDesktopInTheWindow) {
    World w;
    Options o;
    // Both flags are set, to show that the simulator takes precedence over headless.
    o.simulator = true;
    o.headless = true;
    EXPECT_EQ(makeBridge(o, Settings{}, w.files, w.control), nullptr);
    o.simulator = false;
    EXPECT_NE(dynamic_cast<RecordingBridge*>(makeBridge(o, Settings{}, w.files, w.control).get()), nullptr);
    o.headless = false;
    EXPECT_NE(dynamic_cast<DesktopBridge*>(makeBridge(o, Settings{}, w.files, w.control).get()), nullptr);
}

// The analytics log of a long play stays bounded: past its limit it becomes the older file
// (replacing the one before) and starts afresh, so at most two logs' worth stay on disk, and
// the newest events are always in the log itself.
TEST(DesktopBridge, TheAnalyticsLogIsRotatedAtItsLimitKeepingOneOlderFile) {
    World w;
    DesktopBridge b(Options{}, Settings{}, w.files, w.control);
    // Makes each line a little over 4000 bytes, so the limit is reached with few events.
    const std::string tag(4000, 't');
    const std::uint64_t limit = DesktopBridge::kLogLimitBytes;
    // Three limits' worth of events, each a little over 4 kB.
    const int events = static_cast<int>(3 * limit / 4000);
    // Three limits' worth cannot fit in two files, so the log is rotated at least twice and the
    // older file is replaced. The running number as value shows later which events were kept.
    for (int i = 0; i < events; ++i) b.flurryLog(tag, std::to_string(i));
    // A file that is not there counts as 0 bytes, so a missing older file fails the lower bound
    // below.
    auto size = [&](const char* name) { return w.files.fileSize(Folder::Documents, name).value_or(0); };
    EXPECT_LE(size(DesktopBridge::kLogFile), limit);
    // The log is rotated when the next line would not fit, so the older file falls short by about
    // one line at most; 8000 allows nearly two.
    EXPECT_GT(size(DesktopBridge::kOlderLogFile), limit - 8000);
    EXPECT_LE(size(DesktopBridge::kOlderLogFile), limit);
    EXPECT_FALSE(w.files.present(Folder::Documents, "analytics.log.2"));
    // The last event is the last line of the log; the older file ends where the log begins.
    std::string log = w.files.read(Folder::Documents, DesktopBridge::kLogFile).value_or("");
    std::string older = w.files.read(Folder::Documents, DesktopBridge::kOlderLogFile).value_or("");
    ASSERT_FALSE(log.empty());
    ASSERT_FALSE(older.empty());
    auto lastValue = [](const std::string& text) {
        // The text ends in a line end, so the search starts just before it. In "a\nb\n" it finds
        // index 1 and the line starts at 2. With a single line nothing is found, and `npos` + 1
        // wraps to 0, the start of the text.
        std::string line = text.substr(text.rfind('\n', text.size() - 2) + 1);
        return std::stoi(json::parse(line)["value"].get<std::string>());
    };
    auto firstValue = [](const std::string& text) {
        return std::stoi(json::parse(text.substr(0, text.find('\n')))["value"].get<std::string>());
    };
    EXPECT_EQ(lastValue(log), events - 1);
    // No event is lost or written twice at the rotation: if the older file ends with 41, the log
    // begins with 42.
    EXPECT_EQ(firstValue(log), lastValue(older) + 1);
}

// Key material that is not a regular file (a FIFO, a link to a device) or is far too large is
// never read into memory nor waited on: it is left as it is, and this run has no key.
TEST(BridgeCipher, KeyMaterialThatIsNotARegularFileGivesNoKeyAtOnceAndStays) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
    } cases[] = {
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"a huge file",
         [](const std::string& path) {
             { std::ofstream(path) << "material"; }
             // Grows the file to 1 GiB without writing the data. The inner braces above close the
             // stream first, so its text is already on disk.
             fs::resize_file(path, 1ull << 30);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        const std::string path = w.files.folderPath(Folder::Documents) + "/" + BridgeCipher::kMaterialFile;
        c.make(path);
        // Looks at the link itself; `status` would follow it and report the device.
        const auto before = fs::symlink_status(path).type();
        BridgeCipher cipher(SecretText(), w.files);
        // Runs on its own thread because opening a FIFO for reading waits until somebody opens it
        // for writing, which would hang the test.
        auto asked = std::async(std::launch::async, [&] { return cipher.secureJson(false, "", "x", true); });
        if (asked.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
            ADD_FAILURE() << "the key material was waited on";
            // Opening the FIFO for writing releases a waiting reader. Without it `get` below would
            // never return, nor would the future's destructor, which waits for the task.
            std::ofstream(path) << "unblock\n";
        }
        EXPECT_EQ(asked.get(), "");
        EXPECT_EQ(fs::symlink_status(path).type(), before);
    }
}

}  // namespace
}  // namespace pebble
