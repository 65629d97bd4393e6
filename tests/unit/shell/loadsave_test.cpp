#include "game/shell/loadsave.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "tests/unit/shell/shell_fakes.h"

namespace pebble {
namespace {

using nlohmann::json;
using testing::FakeBridge;
using testing::Folders;

const json kRecord = {{"version", "1.2"}, {"Setting", {{"music", false}, {"blockedVersion", 0}}}};

TEST(LoadSave, DeviceRecordsAreEncipheredAndReadBackInEveryAllowedFolder) {
    Folders f;
    FakeBridge bridge(f.files);
    SaveFiles saves(f.files, &bridge);
    saves.obtainSaveKey();
    for (auto folder : {std::optional<Folder>{}, std::optional<Folder>{Folder::Caches},
                        std::optional<Folder>{Folder::Temporary}}) {
        ASSERT_TRUE(saves.saveTable(kRecord, "setting.json", folder));
        auto raw = f.files.read(folder.value_or(Folder::Documents), "setting.json");
        ASSERT_TRUE(raw);
        EXPECT_EQ(raw->find("music"), std::string::npos) << "stored in the clear";
        EXPECT_EQ(saves.loadTable("setting.json", folder), kRecord);
        // An enciphered file is not plain JSON, and a plain one does not decipher.
        EXPECT_EQ(saves.loadUnsecureTable("setting.json", folder), std::nullopt);
    }
    ASSERT_TRUE(saves.saveUnsecureTable(kRecord, "userInfo.json"));
    EXPECT_EQ(saves.loadUnsecureTable("userInfo.json"), kRecord);
    EXPECT_EQ(saves.loadTable("userInfo.json"), std::nullopt);
    EXPECT_EQ(bridge.keyRequests, 1);
}

TEST(LoadSave, SimulatorFilesArePlainJsonAndNeedNoKey) {
    Folders f;
    SaveFiles saves(f.files, nullptr);
    EXPECT_FALSE(saves.obtainSaveKey().empty());
    ASSERT_TRUE(saves.saveTable(kRecord, "setting.json"));
    EXPECT_EQ(json::parse(*f.files.read(Folder::Documents, "setting.json")), kRecord);
    EXPECT_EQ(saves.loadTable("setting.json"), kRecord);
}

TEST(LoadSave, KeyIsObtainedBeforeTheFirstSaveEvenWhenNotAskedFor) {
    Folders f;
    FakeBridge bridge(f.files);
    SaveFiles saves(f.files, &bridge);
    ASSERT_TRUE(saves.saveTable(kRecord, "setting.json"));
    EXPECT_EQ(bridge.keyRequests, 1);
    SaveFiles later(f.files, &bridge);  // the next start, the same key
    EXPECT_EQ(later.loadTable("setting.json"), kRecord);
}

TEST(LoadSave, AnyOtherFolderIsRefusedWithItsOwnError) {
    Folders f;
    SaveFiles saves(f.files, nullptr);
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const InvalidSaveFolder& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { saves.saveTable(kRecord, "a.json", Folder::Resource); }),
              "Attempted to save a table to an invalid location");
    EXPECT_EQ(message([&] { saves.saveUnsecureTable(kRecord, "a.json", Folder::Resource); }),
              "Attempted to save a table to an invalid location");
    EXPECT_EQ(message([&] { saves.loadTable("a.json", Folder::Resource); }),
              "Attempted to load a table from an invalid location");
    EXPECT_EQ(message([&] { saves.loadUnsecureTable("a.json", Folder::Resource); }),
              "Attempted to load a table from an invalid location");
}

// Whatever is on disk, a record that does not decipher and decode loads as nothing.
TEST(LoadSave, DamagedFilesLoadAsNothing) {
    Folders f;
    FakeBridge bridge(f.files);
    SaveFiles saves(f.files, &bridge);
    ASSERT_TRUE(saves.saveTable(kRecord, "good.json"));
    std::string good = *f.files.read(Folder::Documents, "good.json");
    std::string tampered = good;
    tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'A' ? 'B' : 'A';
    std::string binary("\x00\xff\xfe\x01\x80garbage\x00", 13);

    struct Case {
        const char* name;
        std::string content;
    };
    for (const Case& c : {Case{"truncated", good.substr(0, good.size() / 2)}, Case{"tampered", tampered},
                          Case{"empty", ""}, Case{"binary", binary}, Case{"plain JSON", kRecord.dump()},
                          Case{"prefix only", good.substr(0, 4)}}) {
        ASSERT_TRUE(f.files.write(Folder::Documents, "setting.json", c.content));
        EXPECT_EQ(saves.loadTable("setting.json"), std::nullopt) << c.name;
    }
    EXPECT_EQ(saves.loadTable("missing.json"), std::nullopt);

    SaveFiles plain(f.files, nullptr);
    for (const std::string& content : {std::string("{\"version\": "), std::string(""), binary, std::string("null"),
                                       std::string("5"), std::string("[1, 2]"), std::string("\"text\"")}) {
        ASSERT_TRUE(f.files.write(Folder::Documents, "setting.json", content));
        EXPECT_EQ(plain.loadTable("setting.json"), std::nullopt) << content;
        EXPECT_EQ(plain.loadUnsecureTable("setting.json"), std::nullopt) << content;
    }
}

// A file system whose writes break off after the first chunk of new content.
class FailingWrites : public DesktopFileSystem {
public:
    using DesktopFileSystem::DesktopFileSystem;
    bool write(Folder folder, std::string_view name, std::string_view content, std::string* error) override {
        return writeWith(folder, name, [&](const ChunkWriter& w) {
            return w(content.substr(0, content.size() / 2)) && false;
        }, error);
    }
};

TEST(LoadSave, FailedSaveLeavesTheOldRecordReadable) {
    Folders f;
    FailingWrites failing(f.files.roots());
    FakeBridge bridge(f.files);
    SaveFiles good(f.files, &bridge);
    ASSERT_TRUE(good.saveTable(kRecord, "setting.json"));

    SaveFiles broken(failing, &bridge);
    json changed = kRecord;
    changed["Setting"]["music"] = true;
    EXPECT_FALSE(broken.saveTable(changed, "setting.json"));
    EXPECT_EQ(good.loadTable("setting.json"), kRecord);

    // A cipher that gives nothing must not leave an empty file in place of the record.
    bridge.cipherFails = true;
    EXPECT_FALSE(good.saveTable(changed, "setting.json"));
    bridge.cipherFails = false;
    EXPECT_EQ(good.loadTable("setting.json"), kRecord);
}

std::string nested(std::size_t depth) {
    return "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// A value nested deeper than any record needs is damage: refused on the way in (where copying or
// writing it would overflow the stack) and never written.
TEST(LoadSave, RecordsNestedTooDeepOrTooLargeDoNotDecode) {
    EXPECT_TRUE(decodeRecord(nested(kRecordBounds.maxDepth - 1)));  // the object and its arrays
    EXPECT_FALSE(decodeRecord(nested(kRecordBounds.maxDepth)));
    EXPECT_FALSE(decodeRecord(std::string(kRecordBounds.maxBytes + 1, ' ') + "{}"));
    EXPECT_TRUE(decodeRecord(std::string(kRecordBounds.maxBytes - 2, ' ') + "{}"));

    Folders f;
    FakeBridge bridge(f.files);
    SaveFiles saves(f.files, &bridge);
    // 300000 deep, enciphered as the game writes its records.
    const std::string key = saves.obtainSaveKey().reveal();
    ASSERT_TRUE(f.files.write(Folder::Documents, "setting.json", bridge.secureJson(true, nested(300000), key, false)));
    EXPECT_EQ(saves.loadTable("setting.json"), std::nullopt);

    // A file far larger than any record (sparse: it takes no room) is not even read.
    std::error_code ec;
    std::filesystem::resize_file(f.dir / "documents/setting.json", std::uintmax_t(1) << 36, ec);
    if (!ec) {
        EXPECT_EQ(saves.loadTable("setting.json"), std::nullopt);
    }

    json deep = json::array();
    for (int i = 0; i < kRecordBounds.maxDepth; ++i) deep = json::array({deep});
    ASSERT_TRUE(saves.saveTable(kRecord, "setting.json"));
    EXPECT_FALSE(saves.saveTable({{"a", deep}}, "setting.json"));
    EXPECT_FALSE(saves.saveUnsecureTable({{"a", deep}}, "userInfo.json"));
    EXPECT_EQ(saves.loadTable("setting.json"), kRecord);
}

// A device whose key could not be had: nothing is read, nothing written, the files stay.
TEST(LoadSave, WithoutAKeyNoRecordIsReadOrWritten) {
    Folders f;
    FakeBridge bridge(f.files);
    ASSERT_TRUE(SaveFiles(f.files, &bridge).saveTable(kRecord, "setting.json"));
    const std::string before = *f.files.read(Folder::Documents, "setting.json");
    bridge.noKey = true;
    SaveFiles saves(f.files, &bridge);
    saves.obtainSaveKey();
    EXPECT_FALSE(saves.canWrite());
    EXPECT_EQ(saves.loadTable("setting.json"), std::nullopt);
    EXPECT_FALSE(saves.saveTable(kRecord, "setting.json"));
    EXPECT_FALSE(saves.saveTable(kRecord, "other.json"));
    EXPECT_EQ(*f.files.read(Folder::Documents, "setting.json"), before);
    EXPECT_FALSE(f.files.present(Folder::Documents, "other.json"));
    EXPECT_EQ(bridge.keyRequests, 2);  // asked once for this run, not again at every use
}

TEST(LoadSave, ADamagedRecordIsMovedAsideBesideAnOlderOne) {
    Folders f;
    SaveFiles saves(f.files, nullptr);
    EXPECT_TRUE(saves.keepDamaged("setting.json"));  // nothing there: nothing to keep
    ASSERT_TRUE(f.files.write(Folder::Documents, "setting.json.damaged", "older"));
    ASSERT_TRUE(f.files.write(Folder::Documents, "setting.json", "{\"cut"));
    EXPECT_TRUE(saves.keepDamaged("setting.json"));
    EXPECT_FALSE(f.files.present(Folder::Documents, "setting.json"));
    EXPECT_EQ(f.files.read(Folder::Documents, "setting.json.damaged"), "{\"cut");
    EXPECT_EQ(f.files.read(Folder::Documents, "setting.json.damaged.1"), "older");
}

// Each failure of a record keeps its own copy: the last three stay, the newest as NAME.damaged,
// and the older ones after it in the order of their names; a fourth takes the oldest's place.
TEST(LoadSave, TheLastThreeDamagedCopiesOfARecordAreKept) {
    Folders f;
    SaveFiles saves(f.files, nullptr);
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(f.files.write(Folder::Documents, "userInfo.json", "damage " + std::to_string(i)));
        EXPECT_TRUE(saves.keepDamaged("userInfo.json"));
    }
    EXPECT_EQ(f.files.read(Folder::Documents, "userInfo.json.damaged"), "damage 4");
    EXPECT_EQ(f.files.read(Folder::Documents, "userInfo.json.damaged.1"), "damage 3");
    EXPECT_EQ(f.files.read(Folder::Documents, "userInfo.json.damaged.2"), "damage 2");
    EXPECT_FALSE(f.files.present(Folder::Documents, "userInfo.json.damaged.3"));
    EXPECT_FALSE(f.files.present(Folder::Documents, "userInfo.json"));
}

// A FIFO or a link to a device in a record's place loads as nothing at once (the open does not
// wait for a writer, nothing endless is read) and is moved aside like any damaged record.
TEST(LoadSave, ARecordThatIsNotARegularFileLoadsAsNothingAtOnceAndIsMovedAside) {
    namespace fs = std::filesystem;
    Folders f;
    FakeBridge bridge(f.files);
    SaveFiles saves(f.files, &bridge);
    const std::string docs = f.files.folderPath(Folder::Documents);
    ASSERT_EQ(::mkfifo((docs + "/setting.json").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", docs + "/userInfo.json");
    for (const char* name : {"setting.json", "userInfo.json"}) {
        SCOPED_TRACE(name);
        auto loading = std::async(std::launch::async, [&] { return saves.loadTable(name); });
        if (loading.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
            ADD_FAILURE() << "the load waited";
            std::ofstream(docs + "/" + name) << "x";
        }
        EXPECT_EQ(loading.get(), std::nullopt);
        EXPECT_TRUE(saves.keepDamaged(name));
        EXPECT_FALSE(f.files.present(Folder::Documents, name));
    }
    EXPECT_TRUE(fs::is_fifo(docs + "/setting.json.damaged"));
    EXPECT_TRUE(fs::is_symlink(docs + "/userInfo.json.damaged"));
}

TEST(LoadSave, TextThatIsNotUtf8IsSavedNotThrownOn) {
    Folders f;
    SaveFiles saves(f.files, nullptr);
    json odd = {{"adsAppName", std::string("\xff\xfe", 2)}};
    EXPECT_TRUE(saves.saveTable(odd, "setting.json"));
    EXPECT_TRUE(saves.loadTable("setting.json").has_value());
}

}  // namespace
}  // namespace pebble
