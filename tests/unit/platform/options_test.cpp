// The command line: every option that --help lists is one the parser takes, and bad values say why.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "runtime/platform/options.h"

namespace pebble {
namespace {

// Reads the option names out of the help text itself, then feeds each one to the parser, so an
// option added to the help but not to the parser fails here.
TEST(Options, EveryOptionTheHelpListsIsAccepted) {
    const std::string help = optionsHelp();
    // A sample value for the options that take one.
    const std::map<std::string, std::string> values = {
        {"--screen", "800x600"}, {"--renderer", "software"}, {"--data-dir", "d"}, {"--config", "c"},
        {"--resources", "r"},    {"--version-name", "2"},    {"--version-code", "3"},
        {"--store-available", "0"}, {"--music-volume", "4"}, {"--epoch", "5"}, {"--start-scene", "s"},
    };
    // Matches an option only after exactly two spaces at the start of a line, and captures the
    // name without what follows: a line starting "  --screen WxH" would give "--screen". More
    // deeply indented lines are passed over.
    std::regex option(R"(^  (--[a-z-]+))");
    std::set<std::string> listed;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, option)) listed.insert(m[1]);
    }
    // Guards the loop below: if the help's layout changed and the pattern matched nothing, that
    // loop would pass without checking a single option.
    for (const char* must : {"--help", "--verbose", "--renderer", "--fullscreen", "--screen", "--headless"})
        EXPECT_TRUE(listed.count(must)) << must;
    for (const std::string& name : listed) {
        std::vector<std::string> args{name};
        // An option with no sample in the map is parsed alone, as a switch. A new option that
        // takes a value therefore needs an entry in values as well.
        if (auto v = values.find(name); v != values.end()) args.push_back(v->second);
        std::string error;
        EXPECT_TRUE(parseOptions(args, error).has_value()) << name << ": " << error;
    }
}

TEST(Options, HelpVerboseAndRendererAreRead) {
    std::string error;
    auto o = parseOptions({"--help", "--verbose", "--renderer", "gpu"}, error);
    // ASSERT rather than EXPECT, since the lines below dereference the optional.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->help);
    EXPECT_TRUE(o->verbose);
    EXPECT_EQ(o->renderer, "gpu");
    // With no arguments the parse still succeeds, and an empty renderer means that none was asked
    // for.
    auto plain = parseOptions({}, error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->verbose);
    EXPECT_EQ(plain->renderer, "");
}

// Each row holds a command line and the exact message it must produce. Numeric options have two
// kinds of refusal: "12abc" is answered with "wants a number", while "nan", "inf" and "1e300" get
// the message that names the allowed range.
TEST(Options, BadValuesAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--renderer", "vulkan"}, "--renderer wants software or gpu"},
        {{"--renderer"}, "--renderer needs a value"},
        {{"--screen", "big"}, "--screen wants WxH, for example 960x540"},
        {{"--nonsense"}, "unknown option --nonsense"},
        // A size is digits, an x and digits, each side from 1 to 16384, with nothing after it.
        {{"--screen", "960x540junk"}, "--screen wants WxH, for example 960x540"},
        {{"--screen", "960x540x3"}, "--screen wants WxH, for example 960x540"},
        {{"--screen", "960x"}, "--screen wants WxH, for example 960x540"},
        {{"--screen", "+960x540"}, "--screen wants WxH, for example 960x540"},
        {{"--screen", "960x-540"}, "--screen wants WxH, for example 960x540"},
        {{"--screen", "0x540"}, "--screen wants WxH, for example 960x540"},
        {{"--screen", "16385x540"}, "--screen wants WxH, for example 960x540"},
        {{"--screen", "99999999999x540"}, "--screen wants WxH, for example 960x540"},
        // An empty path would quietly mean the user's own folders.
        {{"--data-dir", ""}, "--data-dir wants a path, not an empty one"},
        {{"--config", ""}, "--config wants a path, not an empty one"},
        // Numbers that cannot become whole seconds, a switch or a whole volume.
        {{"--epoch", "nan"}, "--epoch wants Unix seconds from 0 to 253402300799"},
        {{"--epoch", "inf"}, "--epoch wants Unix seconds from 0 to 253402300799"},
        {{"--epoch", "1e300"}, "--epoch wants Unix seconds from 0 to 253402300799"},
        {{"--epoch", "-1"}, "--epoch wants Unix seconds from 0 to 253402300799"},
        {{"--music-volume", "1e20"}, "--music-volume wants a number from 0 to 100"},
        {{"--music-volume", "nan"}, "--music-volume wants a number from 0 to 100"},
        {{"--music-volume", "-inf"}, "--music-volume wants a number from 0 to 100"},
        {{"--store-available", "nan"}, "--store-available wants 0 or 1"},
        {{"--epoch", "12abc"}, "--epoch wants a number"},
    };
    for (const Case& c : cases) {
        // A fresh string for each row, so a message left by the row before cannot satisfy the
        // comparison.
        std::string error;
        EXPECT_FALSE(parseOptions(c.args, error)) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
}

TEST(Options, SizesAndNumbersInRangeAreRead) {
    std::string error;
    // The counterpart of the refusals: a capital X is accepted between the sides, and 100 is the
    // highest volume allowed.
    auto o = parseOptions({"--screen", "1024X768", "--epoch", "1700000000.5", "--music-volume", "100",
                           "--store-available", "0", "--data-dir", "d"},
                          error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->screenWidth, 1024);
    EXPECT_EQ(o->screenHeight, 768);
    // The half second is kept, and a double holds this value exactly, so a plain equality check is
    // enough.
    EXPECT_EQ(o->epoch, 1700000000.5);
    EXPECT_EQ(o->musicVolume, 100);
    EXPECT_FALSE(o->storeAvailable);
    // The limits themselves are accepted: 16384 is the largest side, one less than the 16385
    // refused above, and 0 is the lowest epoch and volume.
    EXPECT_TRUE(parseOptions({"--screen", "16384x16384", "--epoch", "0", "--music-volume", "0"}, error)) << error;
}

TEST(Options, TheHelpSaysVerbosePrintsToTheTerminal) {
    const std::string help = optionsHelp();
    // Cuts the text from the first "--verbose" to the end of its line, so that words in the help
    // of other options cannot decide the two checks.
    auto line = help.substr(help.find("--verbose"));
    line = line.substr(0, line.find('\n'));
    EXPECT_NE(line.find("terminal"), std::string::npos) << line;
    EXPECT_EQ(line.find("in the window"), std::string::npos) << line;
}

}  // namespace
}  // namespace pebble
