// The command line: every option that --help lists is one the parser takes, and bad values say why.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "runtime/platform/options.h"

namespace pebble {
namespace {

TEST(Options, EveryOptionTheHelpListsIsAccepted) {
    const std::string help = optionsHelp();
    // A sample value for the options that take one.
    const std::map<std::string, std::string> values = {
        {"--screen", "800x600"}, {"--renderer", "software"}, {"--data-dir", "d"}, {"--config", "c"},
        {"--resources", "r"},    {"--version-name", "2"},    {"--version-code", "3"},
        {"--store-available", "0"}, {"--music-volume", "4"}, {"--epoch", "5"}, {"--start-scene", "s"},
    };
    std::regex option(R"(^  (--[a-z-]+))");
    std::set<std::string> listed;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, option)) listed.insert(m[1]);
    }
    for (const char* must : {"--help", "--verbose", "--renderer", "--fullscreen", "--screen", "--headless"})
        EXPECT_TRUE(listed.count(must)) << must;
    for (const std::string& name : listed) {
        std::vector<std::string> args{name};
        if (auto v = values.find(name); v != values.end()) args.push_back(v->second);
        std::string error;
        EXPECT_TRUE(parseOptions(args, error).has_value()) << name << ": " << error;
    }
}

TEST(Options, HelpVerboseAndRendererAreRead) {
    std::string error;
    auto o = parseOptions({"--help", "--verbose", "--renderer", "gpu"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->help);
    EXPECT_TRUE(o->verbose);
    EXPECT_EQ(o->renderer, "gpu");
    auto plain = parseOptions({}, error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->verbose);
    EXPECT_EQ(plain->renderer, "");
}

TEST(Options, BadValuesAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--renderer", "vulkan"}, "--renderer wants software or gpu"},
        {{"--renderer"}, "--renderer needs a value"},
        {{"--screen", "big"}, "--screen wants WxH, for example 960x540"},
        {{"--nonsense"}, "unknown option --nonsense"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseOptions(c.args, error)) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace pebble
