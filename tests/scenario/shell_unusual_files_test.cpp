// Start-up against what a hostile or unlucky folder holds: FIFOs and links to devices in place of
// the records, the key or the settings file, and two first starts at once on one empty folder.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "game/bridge/save_cipher.h"
#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {

namespace fs = std::filesystem;

const std::string kMaterial = "6a0c1e2f3d4b5a69788796a5b4c3d2e1:0f1e2d3c4b5a69788796a5b4c3d2e1f0";

// A data folder and its settings file; ownKey: no material in the settings, so the bridge makes
// its own and keeps it as .savekey.
struct Folder {
    TempDir dir;
    std::string config = dir.path + "/config.json";
    bool ownKey;
    explicit Folder(bool ownKey) : ownKey(ownKey) {
        Json cfg{{"apiBaseUrl", "http://127.0.0.1:9/api/"}, {"adsBaseUrl", "http://127.0.0.1:9"}};
        if (!ownKey) cfg["saveKeyMaterial"] = kMaterial;
        writeFile(config, cfg.dump());
    }
    std::string doc(const std::string& name) const { return dir.path + "/documents/" + name; }
    std::vector<std::string> args(const std::string& configFile = "") const {
        return {"--data-dir", dir.path, "--config", configFile.empty() ? config : configFile,
                "--version-name", "2.0.1", "--epoch", "1700000000"};
    }
    Json load(const std::string& name) const {
        std::string material = kMaterial;
        if (ownKey) {
            material = readFile(doc(".savekey"));
            while (!material.empty() && material.back() == '\n') material.pop_back();
        }
        auto plain = pebble::decipherSaveText(readFile(doc(name)), pebble::deriveSaveKey(material));
        return plain ? Json::parse(*plain, nullptr, false) : Json();
    }
    std::vector<std::string> damagedCopies() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir.path + "/documents"))
            if (e.path().filename().string().find(".damaged") != std::string::npos) out.push_back(e.path().filename());
        return out;
    }
};

// Starts the game, which must answer within ten seconds, lets the first screen stand and ends it.
// Returns what it printed.
std::vector<std::string> startAndQuit(const std::vector<std::string>& args) {
    DriverClient d(args);
    d.setReplyTimeout(10000);
    std::vector<std::string> prints;
    EXPECT_NO_THROW({
        EXPECT_EQ(d.advance(500)["ok"], true);
        EXPECT_FALSE(d.tree()["objects"].empty());
        prints = d.prints();
        EXPECT_EQ(d.quit(), 0);
    });
    return prints;
}

bool printedStart(const std::vector<std::string>& prints, const std::string& start) {
    for (const auto& p : prints)
        if (p.rfind(start, 0) == 0) return true;
    return false;
}

void makeFifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path; }

}  // namespace

// A FIFO or a link to a device where a record was: the start goes on at once, the thing is
// moved aside like any damaged record, and the record is made again.
TEST(ShellUnusualFiles, ARecordThatIsNotARegularFileIsMovedAsideAndMadeAgain) {
    struct Case {
        const char* record;
        std::function<void(const std::string&)> make;
        fs::file_type kept;
    } cases[] = {
        {"setting.json", makeFifo, fs::file_type::fifo},
        {"userInfo.json", makeFifo, fs::file_type::fifo},
        {"setting.json", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, fs::file_type::symlink},
        {"userInfo.json", [](const std::string& p) { fs::create_symlink("/dev/urandom", p); }, fs::file_type::symlink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        Folder f(false);
        startAndQuit(f.args());
        fs::remove(f.doc(c.record));
        c.make(f.doc(c.record));
        auto prints = startAndQuit(f.args());
        EXPECT_EQ(fs::symlink_status(f.doc(std::string(c.record) + ".damaged")).type(), c.kept);
        EXPECT_TRUE(fs::is_regular_file(f.doc(c.record)));
        EXPECT_TRUE(f.load(c.record).is_object());
        EXPECT_TRUE(printedStart(prints, std::string(c.record) + " does not read; kept as "));
    }
}

// The key material as a FIFO or a link to /dev/zero: the start goes on at once without a key,
// writes no record, and leaves the thing where it is.
TEST(ShellUnusualFiles, KeyMaterialThatIsNotARegularFileIsKeptAndNothingIsSaved) {
    for (const char* what : {"fifo", "zero"}) {
        SCOPED_TRACE(what);
        Folder f(true);
        fs::create_directories(f.doc(""));
        if (std::string(what) == "fifo") makeFifo(f.doc(".savekey"));
        else fs::create_symlink("/dev/zero", f.doc(".savekey"));
        auto prints = startAndQuit(f.args());
        EXPECT_TRUE(printedStart(prints, "Save key material could not be read"));
        EXPECT_FALSE(fs::exists(f.doc("setting.json")));
        EXPECT_FALSE(fs::exists(f.doc("userInfo.json")));
        EXPECT_TRUE(f.damagedCopies().empty());
        EXPECT_NE(fs::symlink_status(f.doc(".savekey")).type(), fs::file_type::regular);
    }
}

// A settings file that is a FIFO or a device: refused at once with a line, the defaults used, and
// the file itself never moved.
TEST(ShellUnusualFiles, ASettingsFileThatIsNotARegularFileIsRefusedWithALine) {
    Folder f(false);
    const std::string fifo = f.dir.path + "/settings.fifo";
    makeFifo(fifo);
    for (const std::string& config : {fifo, std::string("/dev/zero"), std::string("/dev/urandom")}) {
        SCOPED_TRACE(config);
        // The settings are read before the driver runs: the line is on standard error.
        const std::string err = f.dir.path + "/stderr.txt";
        fs::remove(err);
        {
            DriverClient d(f.args(config), err);
            d.setReplyTimeout(10000);
            EXPECT_NO_THROW({
                EXPECT_EQ(d.advance(500)["ok"], true);
                EXPECT_EQ(d.quit(), 0);
            });
        }
        EXPECT_NE(readFile(err).find("Settings file not read, defaults used: " + config + ": not a regular file"),
                  std::string::npos)
            << readFile(err);
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// Two first starts together on one empty folder end up with one key: every record either of them
// wrote reads, and a third start reads both without moving anything aside.
TEST(ShellUnusualFiles, TwoFirstStartsAtOnceShareOneKey) {
    // Four folders at a time, each with its pair of starts, for more chances of a close race.
    constexpr int kRounds = 4, kFolders = 4;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::unique_ptr<Folder>> folders;
        for (int i = 0; i < kFolders; ++i) folders.push_back(std::make_unique<Folder>(true));
        {
            std::vector<std::unique_ptr<DriverClient>> runs;
            for (const auto& f : folders)
                for (int twice = 0; twice < 2; ++twice) runs.push_back(std::make_unique<DriverClient>(f->args()));
            for (const auto& d : runs) {
                d->setReplyTimeout(30000);
                EXPECT_EQ(d->advance(500)["ok"], true);
            }
            for (const auto& d : runs) EXPECT_EQ(d->quit(), 0);
        }
        for (const auto& f : folders) {
            EXPECT_TRUE(f->load("setting.json").is_object());
            EXPECT_TRUE(f->load("userInfo.json").is_object());
            // A start that finds the other's first-run copy of the user record (plain, for a
            // moment) may have kept it aside; the records themselves read, and the third start
            // moves nothing.
            const auto kept = f->damagedCopies();
            startAndQuit(f->args());
            EXPECT_EQ(f->damagedCopies(), kept);
            EXPECT_TRUE(f->load("setting.json").is_object());
            EXPECT_TRUE(f->load("userInfo.json").is_object());
        }
    }
}
