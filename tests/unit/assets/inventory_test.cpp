// The built resource folder holds every file the inventory lists, and the
// inventory, its table and the narration script agree with one another.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace pebble {
namespace {

// Gives the lines of a text file without blank ones. A file that cannot be opened gives an empty
// list and no error, so callers need a check that fails on an empty result.
std::vector<std::string> readLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // The carriage return goes first, so that a blank line with a Windows ending is dropped as
        // well.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> inventory() {
    return readLines(fs::path(PEBBLE_SOURCE_DIR) / "assets" / "inventory.txt");
}

TEST(Inventory, EveryListedFileIsInTheBuiltResources) {
    const fs::path root(PEBBLE_RESOURCES);
    if (!fs::is_directory(root)) GTEST_SKIP() << "no built resource folder at " << root;
    const auto paths = inventory();
    // An unread or cut-off list would otherwise pass, as the loop below would have little or
    // nothing to check.
    ASSERT_GT(paths.size(), 300u);
    std::vector<std::string> missing;
    for (const auto& p : paths) {
        std::error_code ec;
        // The error_code forms report a missing file without throwing, so the loop goes on and the
        // message can name all the missing paths at once.
        if (!fs::is_regular_file(root / fs::path(p), ec) || fs::file_size(root / fs::path(p), ec) == 0)
            missing.push_back(p);
    }
    std::string list;
    for (const auto& m : missing) list += "\n  \"" + m + "\"";
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing or empty:" << list;
}

TEST(Inventory, ListAndTableNameTheSamePathsOnce) {
    const auto list = inventory();
    const std::set<std::string> listed(list.begin(), list.end());
    // A set keeps one of each: three lines with one repeated give a set of two, and the sizes
    // differ.
    EXPECT_EQ(listed.size(), list.size()) << "a path is listed twice";

    std::set<std::string> table;
    // Takes the quoted path in a row's first cell, as in | "readme.txt" | and what follows.
    // Heading and ruler rows have no quote there and are passed over.
    const std::regex row(R"re(^\| "([^"]+)" \|)re");
    for (const auto& line : readLines(fs::path(PEBBLE_SOURCE_DIR) / "assets" / "inventory.md")) {
        std::smatch m;
        if (std::regex_search(line, m, row)) table.insert(m[1]);
    }
    EXPECT_EQ(table, listed);
}

TEST(Inventory, NamesTheFilesTheGameBuildsByRule) {
    const auto list = inventory();
    const std::set<std::string> listed(list.begin(), list.end());
    std::vector<std::string> expected;
    // The digit d repeated r times: d = 2 and r = 3 give game/1-5/222.png, 25 names in all.
    for (int d = 1; d <= 5; ++d)
        for (int r = 1; r <= 5; ++r) expected.push_back("game/1-5/" + std::string(r, char('0' + d)) + ".png");
    for (int n = 1; n <= 9; ++n) {
        expected.push_back("sounds/duble/edu/1/" + std::to_string(n) + "B.ogg");
        expected.push_back("sounds/duble/edu/3/" + std::to_string(n) + "C.ogg");
    }
    // Each base is the sum of the level counts before it, so the numbers run on without a gap: h =
    // 1 ends at 7 + 6 = 13 and h = 2 starts at 13 + 1 = 14. The last is 33 + 5 = 38. A changed
    // count must move the bases after it.
    const int bases[] = {0, 7, 13, 20, 26, 33};
    const int levels[] = {7, 6, 7, 6, 7, 5};
    for (int h = 0; h < 6; ++h)
        for (int k = 1; k <= levels[h]; ++k) {
            const int n = bases[h] + k;
            if (n == 31 || n == 37) continue;  // the two levels that do not exist
            expected.push_back("sounds/duble/game/GQ" + std::to_string(n) + ".ogg");
        }
    for (int n : {7, 22, 28, 34}) expected.push_back("sounds/duble/game/GQ" + std::to_string(n) + "_CONTINUE.ogg");
    for (int k = 1; k <= 6; ++k) expected.push_back("sounds/duble/tashvighe ziad/" + std::to_string(k) + ".ogg");
    for (int k = 1; k <= 4; ++k) expected.push_back("sounds/duble/tanbih/" + std::to_string(k) + ".ogg");
    for (int k = 1; k <= 6; ++k) {
        expected.push_back("main/mainmenu/khune" + std::to_string(k) + ".png");
        expected.push_back("main/mainmenu/khune" + std::to_string(k) + " abr.png");
    }
    for (const char* name : {"BHoma.ttf", "BKoodak.ttf", "BYekan.ttf", "im_seeing_stars.json", "userInfo.json",
                             "readme.txt", "particles/star.png", "main/button/sound up.png",
                             "main/button/sound off2.png", "sounds/sfx/snd_dropToBasket.mp3"})
        expected.push_back(name);
    for (const auto& p : expected) EXPECT_TRUE(listed.count(p)) << "not in the inventory: \"" << p << "\"";
    // The other direction: names that the patterns suggest but the game does not have must stay
    // out of the list.
    EXPECT_FALSE(listed.count("sounds/duble/game/GQ31.ogg"));
    EXPECT_FALSE(listed.count("game/1-4/hand55.png"));
}

TEST(Inventory, EveryNarrationClipHasAScriptLine) {
    std::set<std::string> scripted;
    const auto rows = readLines(fs::path(PEBBLE_SOURCE_DIR) / "assets" / "narration" / "script.tsv");
    // Row 0 holds the column names.
    for (size_t i = 1; i < rows.size(); ++i) {
        const auto tab = rows[i].find('\t');
        ASSERT_NE(tab, std::string::npos) << "script line " << i + 1;
        const auto tab2 = rows[i].find('\t', tab + 1);
        ASSERT_NE(tab2, std::string::npos) << "script line " << i + 1 << " needs a sentence and its meaning";
        // Two tabs side by side mean an empty sentence: with the first at 5 and the second at 6, 6
        // > 6 fails.
        EXPECT_GT(tab2, tab + 1) << "empty sentence on script line " << i + 1;
        scripted.insert(rows[i].substr(0, tab));
    }
    std::set<std::string> clips;
    for (const auto& p : inventory())
        if (p.rfind("sounds/duble/", 0) == 0) clips.insert(p);
    // Equality works both ways: a clip without a line fails, and so does a line whose clip is not
    // in the inventory.
    EXPECT_EQ(scripted, clips);
}

}  // namespace
}  // namespace pebble
