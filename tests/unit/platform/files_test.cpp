#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/desktop/desktop_file_system.h"
#include "backend/desktop/file_io.h"
#include "runtime/platform/safe_name.h"
#include "tests/unit/platform/temp_dir.h"

namespace pebble {
namespace {

namespace fs = std::filesystem;

FolderRoots rootsIn(const testing::TempDir& dir) {
    return {dir / "resources", dir / "documents", dir / "caches", dir / "tmp"};
}

unsigned modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 0777;
}

TEST(SafeName, AcceptsNamesInsideTheFolderOnly) {
    struct Case {
        const char* name;
        bool ok;
    } cases[] = {
        {"setting.json", true},      {"game/1-5/1.png", true},  {"sounds/duble/game/GQ7.ogg", true},
        {"main/button/sound up.png", true}, {".savekey", true},  {"a..b", true},
        {"", false},                 {"/etc/passwd", false},    {"..", false},
        {"../setting.json", false},  {"game/../../x", false},   {"game/..", false},
        {".", false},                {"./x", false},            {"a//b", false},
        {"dir/", false},             {"a\\..\\b", false},       {"sub/.hidden", true},
    };
    for (const auto& c : cases) EXPECT_EQ(isSafeRelativeName(c.name), c.ok) << '"' << c.name << '"';
    EXPECT_FALSE(isSafeRelativeName(std::string_view("a\0b", 3)));
}

TEST(DesktopFiles, RefusesNamesThatLeaveTheFolder) {
    testing::TempDir dir;
    DesktopFileSystem files(rootsIn(dir));
    std::ofstream(dir / "outside.txt") << "secret";

    for (const char* name : {"../outside.txt", "/etc/passwd", "", "sub/../../outside.txt"}) {
        EXPECT_FALSE(files.path(Folder::Documents, name)) << name;
        EXPECT_FALSE(files.read(Folder::Documents, name)) << name;
        EXPECT_FALSE(files.write(Folder::Documents, name, "x")) << name;
        EXPECT_FALSE(files.remove(Folder::Documents, name)) << name;
    }
    std::ifstream in(dir / "outside.txt");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "secret");
}

TEST(DesktopFiles, FoldersAndFilesAreOwnerOnlyAndResourcesReadOnly) {
    testing::TempDir dir;
    DesktopFileSystem files(rootsIn(dir));
    EXPECT_FALSE(fs::exists(dir / "documents"));  // made on first use only

    ASSERT_TRUE(files.write(Folder::Documents, "setting.json", "{}"));
    ASSERT_TRUE(files.write(Folder::Caches, "deep/er/file.bin", "abc"));
    EXPECT_EQ(modeOf(dir / "documents"), 0700u);
    EXPECT_EQ(modeOf(dir / "caches/deep/er"), 0700u);
    EXPECT_EQ(modeOf(dir / "documents/setting.json"), 0600u);
    EXPECT_EQ(files.read(Folder::Caches, "deep/er/file.bin").value_or(""), "abc");
    EXPECT_TRUE(files.append(Folder::Temporary, "log.txt", "a"));
    EXPECT_TRUE(files.append(Folder::Temporary, "log.txt", "b"));
    EXPECT_EQ(files.read(Folder::Temporary, "log.txt").value_or(""), "ab");
    EXPECT_EQ(modeOf(dir / "tmp/log.txt"), 0600u);

    fs::create_directories(dir / "resources/game/1-5");
    std::ofstream(dir / "resources/game/1-5/1.png") << "png";
    EXPECT_EQ(files.read(Folder::Resource, "game/1-5/1.png").value_or(""), "png");
    std::string error;
    EXPECT_FALSE(files.write(Folder::Resource, "game/1-5/1.png", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(files.remove(Folder::Resource, "game/1-5/1.png"));
    EXPECT_EQ(files.read(Folder::Resource, "game/1-5/1.png").value_or(""), "png");

    std::string readError;
    EXPECT_FALSE(files.read(Folder::Documents, "missing.json", &readError));
    EXPECT_NE(readError.find("No such file"), std::string::npos) << readError;
    EXPECT_FALSE(files.exists(Folder::Documents, "missing.json"));
    EXPECT_TRUE(files.exists(Folder::Documents, "setting.json"));
    EXPECT_TRUE(files.remove(Folder::Documents, "setting.json"));
    EXPECT_FALSE(files.exists(Folder::Documents, "setting.json"));
}

TEST(AtomicWrite, AWriteThatFailsMidwayLeavesTheOldFileAndNoLeftovers) {
    testing::TempDir dir;
    const std::string path = dir / "setting.json";
    ASSERT_TRUE(writeFileAtomic(path, std::string_view("{\"old\":true}")));

    std::string error;
    bool ok = writeFileAtomic(
        path,
        [](const ChunkWriter& write) {
            write("{\"new\":");  // half the record reaches the disk, then the writer gives up
            return false;
        },
        &error);
    EXPECT_FALSE(ok);
    EXPECT_EQ(readWholeFile(path).value_or(""), "{\"old\":true}");
    int entries = 0;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        ++entries;
        EXPECT_EQ(e.path().filename(), "setting.json");
    }
    EXPECT_EQ(entries, 1);

    ASSERT_TRUE(writeFileAtomic(path, std::string_view("{\"new\":1}")));
    EXPECT_EQ(readWholeFile(path).value_or(""), "{\"new\":1}");
}

TEST(AtomicWrite, AFailedRenameLeavesNoTemporaryFileBehind) {
    testing::TempDir dir;
    fs::create_directories(dir / "setting.json/inner");  // a folder stands where the file should go
    std::string error;
    EXPECT_FALSE(writeFileAtomic(dir / "setting.json", std::string_view("{}"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(dir / "setting.json/inner"));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1);
}

// What a kill between write and rename (or during a download) leaves is removed at the next
// start; anything else, with a name however close, stays.
TEST(DesktopFiles, LeftoversOfUnfinishedWritesAreRemovedAndNothingElse) {
    testing::TempDir dir;
    DesktopFileSystem files(rootsIn(dir));
    const std::vector<std::string> leftovers = {".setting.json.new-a1B2c3", ".userInfo.json.new-XXXXXX",
                                                ".savekey.new-0p9Q8r", ".ads1.png.part-1", ".ads3.png.part-4711"};
    const std::vector<std::string> kept = {"setting.json", ".savekey", "setting.json.new-a1B2c3",
                                           ".setting.json.new-a1B2", ".setting.json.new-a1B2c3d",
                                           ".setting.json.new-a1B2c!", ".new-a1B2c3", ".ads1.png.part-",
                                           ".ads1.png.part-1x", "ads1.png.part-1", "setting.json.damaged"};
    for (const auto& n : leftovers) EXPECT_TRUE(isUnfinishedFileName(n)) << n;
    for (const auto& n : kept) EXPECT_FALSE(isUnfinishedFileName(n)) << n;

    for (Folder folder : {Folder::Documents, Folder::Caches, Folder::Temporary}) {
        for (const auto& n : leftovers) ASSERT_TRUE(writeFileAtomic(files.folderPath(folder) + "/" + n, std::string_view("x")));
        for (const auto& n : kept) ASSERT_TRUE(files.write(folder, n, "x"));
    }
    // A folder of such a name, and a file of such a name in a subfolder, are not ours to remove.
    fs::create_directories(files.folderPath(Folder::Documents) + "/.odd.new-abcdef");
    ASSERT_TRUE(files.write(Folder::Documents, "sub/.setting.json.new-a1B2c3", "x"));

    files.removeUnfinishedWrites();
    for (Folder folder : {Folder::Documents, Folder::Caches, Folder::Temporary}) {
        for (const auto& n : leftovers) EXPECT_FALSE(files.present(folder, n)) << n;
        for (const auto& n : kept) EXPECT_TRUE(files.exists(folder, n)) << n;
    }
    EXPECT_TRUE(fs::is_directory(files.folderPath(Folder::Documents) + "/.odd.new-abcdef"));
    EXPECT_TRUE(files.exists(Folder::Documents, "sub/.setting.json.new-a1B2c3"));

    testing::TempDir empty;  // folders not made yet: nothing to do, nothing made
    DesktopFileSystem fresh(rootsIn(empty));
    fresh.removeUnfinishedWrites();
    EXPECT_FALSE(fs::exists(empty / "documents"));
}

// Runs a read of the file at path; when it has not returned within two seconds (it waits in the
// open of a FIFO), a writer comes and goes so that it returns, and the wait counts as a failure.
template <class Read>
auto readSoon(const std::string& path, Read read) {
    auto result = std::async(std::launch::async, read);
    if (result.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
        ADD_FAILURE() << path << ": the read waited";
        int fd = ::open(path.c_str(), O_WRONLY);
        if (fd >= 0) ::close(fd);
    }
    return result.get();
}

// Whatever stands in a file's place, a read returns at once, and nothing but a regular file (or a
// link to one) reads; a read never takes more than its cap into memory.
TEST(DesktopFiles, OnlyRegularFilesReadAtOnceAndEveryReadHasACap) {
    testing::TempDir dir;
    DesktopFileSystem files(rootsIn(dir));
    const std::string docs = files.folderPath(Folder::Documents);
    ASSERT_TRUE(files.write(Folder::Documents, "real.json", "{}"));
    fs::create_symlink(docs + "/real.json", docs + "/link.json");
    ASSERT_EQ(::mkfifo((docs + "/fifo.json").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", docs + "/zero.json");
    fs::create_symlink("/dev/urandom", docs + "/random.json");
    fs::create_directory(docs + "/folder.json");
    for (const char* name : {"fifo.json", "zero.json", "random.json", "folder.json"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(readSoon(docs + "/" + name, [&] { return files.read(Folder::Documents, name, &error); }));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(readSoon(docs + "/" + name, [&] { return readWholeFile(docs + "/" + name, nullptr, 100); }));
        // A log is not appended to one either, and the append does not wait for a reader.
        EXPECT_FALSE(readSoon(docs + "/" + name, [&] { return appendToFile(docs + "/" + name, "x\n"); }));
    }
    EXPECT_EQ(files.read(Folder::Documents, "link.json"), "{}");

    // A regular file past the cap is refused before it is read: a sparse one of 1 GB costs nothing.
    const std::string big = docs + "/big.json";
    { std::ofstream(big) << "{}"; }
    fs::resize_file(big, 1ull << 30);
    EXPECT_FALSE(files.readAtMost(Folder::Documents, "big.json", 1024 * 1024));
    EXPECT_FALSE(files.read(Folder::Documents, "big.json"));
    fs::resize_file(big, 1024 * 1024);
    auto whole = files.readAtMost(Folder::Documents, "big.json", 1024 * 1024);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), 1024u * 1024u);
}

// A file published once keeps its name and content: a second writer, however close behind,
// finds it there and leaves it, and no half-made file ever stands under the name.
TEST(DesktopFiles, APublishedFileIsNeverReplaced) {
    testing::TempDir dir;
    DesktopFileSystem files(rootsIn(dir));
    EXPECT_EQ(files.publish(Folder::Documents, ".savekey", "first\n"), FileSystem::Publish::Published);
    EXPECT_EQ(files.publish(Folder::Documents, ".savekey", "second\n"), FileSystem::Publish::Exists);
    EXPECT_EQ(files.read(Folder::Documents, ".savekey"), "first\n");

    // Sixteen writers at once on a fresh name: one wins, the others see its complete content.
    constexpr int kWriters = 16;
    std::vector<std::future<FileSystem::Publish>> writers;
    std::promise<void> go;
    std::shared_future<void> start = go.get_future().share();
    for (int i = 0; i < kWriters; ++i) {
        writers.push_back(std::async(std::launch::async, [&files, start, i] {
            start.wait();
            return files.publish(Folder::Documents, "raced", "writer " + std::to_string(i) + "\n");
        }));
    }
    go.set_value();
    int published = 0;
    for (auto& w : writers) published += w.get() == FileSystem::Publish::Published ? 1 : 0;
    EXPECT_EQ(published, 1);
    EXPECT_EQ(files.read(Folder::Documents, "raced").value_or("").rfind("writer ", 0), 0u);
    // Only the two published names are left; no temporary file.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(files.folderPath(Folder::Documents))) ++entries;
    EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace pebble
