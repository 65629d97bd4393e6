/*
 * Runs copyFile on real folders and checks three things: the result it returns, the lines it
 * prints and what the target holds afterwards. A Console catches the printed lines through the
 * trace sink, so it has to exist before the copy starts. Read and write errors come from a file
 * system that fails on demand and otherwise passes its calls on to the desktop one.
 */
#include "game/shell/copy_file.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "runtime/core/trace.h"
#include "tests/unit/shell/shell_fakes.h"

namespace pebble {
namespace {

using testing::Folders;

// Holds the trace sink for its lifetime. The sink captures this object's address, so it must not
// be copied or moved, and two must not overlap: the first to go would silence the other.
struct Console {
    std::vector<std::string> lines;
    Console() {
        Trace::setSink([this](const Json& e) {
            if (e.value("ev", "") == "print") lines.push_back(e.value("text", ""));
        });
    }
    ~Console() { Trace::setSink(nullptr); }
};

struct CopyWorld : Folders {
    CopyWorld() {
        std::filesystem::create_directories(dir / "resources");
        // Written straight to disk, because a write through Folder::Resource does not open, as a
        // test below relies on.
        std::ofstream(dir / "resources/readme.txt") << "hello\n";
    }
};

TEST(CopyFile, CopiesAndOverwritesWhenAsked) {
    CopyWorld w;
    Console console;
    ASSERT_TRUE(w.files.write(Folder::Documents, "readme.txt", "old"));
    EXPECT_EQ(copyFile(w.files, "readme.txt", std::nullopt, "readme.txt", Folder::Documents, true),
              CopyResult::Copied);
    // With no source folder named, the text comes from the resources and not from the file of the
    // same name in Documents.
    EXPECT_EQ(w.files.read(Folder::Documents, "readme.txt"), "hello\n");
    EXPECT_EQ(console.lines, std::vector<std::string>{"File found: readme.txt"});
}

TEST(CopyFile, KeepsAnExistingTargetWithoutOverwrite) {
    CopyWorld w;
    Console console;
    ASSERT_TRUE(w.files.write(Folder::Documents, "readme.txt", "old"));
    EXPECT_EQ(copyFile(w.files, "readme.txt", std::nullopt, "readme.txt", Folder::Documents, false),
              CopyResult::TargetExists);
    EXPECT_EQ(w.files.read(Folder::Documents, "readme.txt"), "old");
    EXPECT_EQ(copyFile(w.files, "readme.txt", std::nullopt, "fresh.txt", Folder::Documents, false),
              CopyResult::Copied);
}

TEST(CopyFile, MissingSourceGivesNothingAndCreatesNothing) {
    CopyWorld w;
    Console console;
    EXPECT_EQ(copyFile(w.files, "absent.txt", std::nullopt, "absent.txt", Folder::Documents, true),
              CopyResult::NoSource);
    // Without a folder the missing source is never found, and that is silent. With a folder named,
    // opening it fails and prints a line.
    EXPECT_TRUE(console.lines.empty());
    // In a user folder the source has a path but does not open.
    EXPECT_EQ(copyFile(w.files, "absent.txt", Folder::Caches, "absent.txt", Folder::Documents, true),
              CopyResult::NoSource);
    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_EQ(console.lines[0].rfind("File error: ", 0), 0u);
    // The prefix alone is not enough: some reason must follow it.
    EXPECT_GT(console.lines[0].size(), std::string("File error: ").size());
    EXPECT_FALSE(w.files.exists(Folder::Documents, "absent.txt"));
}

TEST(CopyFile, TargetThatDoesNotOpenIsAFailure) {
    CopyWorld w;
    Console console;
    EXPECT_EQ(copyFile(w.files, "readme.txt", std::nullopt, "copy.txt", Folder::Resource, true),
              CopyResult::Failed);
    // The first line reports the source as found, and the second is the target's error.
    ASSERT_EQ(console.lines.size(), 2u);
    EXPECT_EQ(console.lines[1].rfind("File error: ", 0), 0u);
}

class BrokenFiles : public DesktopFileSystem {
public:
    using DesktopFileSystem::DesktopFileSystem;
    bool failReadsAfterFirst = false;
    bool failChunks = false;
    int reads = 0;
    std::optional<std::string> read(Folder folder, std::string_view name, std::string* error) override {
        // The counter moves only while the switch is on. The first read passes, so the copy gets
        // as far as finding its source and fails afterwards.
        if (failReadsAfterFirst && reads++ > 0) return std::nullopt;
        return DesktopFileSystem::read(folder, name, error);
    }
    bool writeWith(Folder folder, std::string_view name, const ContentProducer& produce, std::string* error) override {
        if (!failChunks) return DesktopFileSystem::writeWith(folder, name, produce, error);
        return DesktopFileSystem::writeWith(folder, name, [&](const ChunkWriter& w) {
            // The chunk is really written before failure is reported, so the old target has to
            // survive even though new data has already gone out.
            return produce([&](std::string_view chunk) { return w(chunk) && false; });
        }, error);
    }
};

TEST(CopyFile, ReadAndWriteErrorsFailAndKeepTheOldTarget) {
    CopyWorld w;
    for (bool readFails : {true, false}) {
        // Built on the same roots, so w.files sees whatever the failed copy left behind.
        BrokenFiles broken(w.files.roots());
        broken.failReadsAfterFirst = readFails;
        broken.failChunks = !readFails;
        ASSERT_TRUE(w.files.write(Folder::Documents, "readme.txt", "old"));
        // Made anew in each round, so the lines start empty and the last round's sink is already
        // gone.
        Console console;
        EXPECT_EQ(copyFile(broken, "readme.txt", std::nullopt, "readme.txt", Folder::Documents, true),
                  CopyResult::Failed);
        EXPECT_EQ(console.lines, (std::vector<std::string>{"File found: readme.txt",
                                                           readFails ? "Read error!" : "Write error!"}));
        EXPECT_EQ(w.files.read(Folder::Documents, "readme.txt"), "old");
    }
}

}  // namespace
}  // namespace pebble
