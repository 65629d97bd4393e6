// Seeded random walks through the whole game: whatever a child does, and in whatever order, every
// command is answered, no sanitizer speaks and the game never hangs. Each seed walks for a bounded
// time; PEBBLE_MONKEY_SEEDS and PEBBLE_MONKEY_SECONDS walk others, longer, by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "tests/support/monkey.h"

using namespace pebble::test;

namespace {

// A folder for the walk that stays when it fails, so that its logs can be read.
std::string workDirFor(std::uint64_t seed) {
    std::string tmpl = (std::filesystem::temp_directory_path() / ("pebblehop-monkey-" + std::to_string(seed) + "-XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) return {};
    return tmpl;
}

void walk(std::uint64_t seed, double seconds) {
    MonkeyOptions o;
    o.seed = seed;
    o.wallSeconds = seconds;
    o.workDir = workDirFor(seed);
    ASSERT_FALSE(o.workDir.empty());
    MonkeyResult r = runMonkey(o);
    std::cout << "monkey seed " << seed << ": " << r.commands << " commands, " << r.runs << " run(s), "
              << static_cast<long long>(r.virtualMs / 1000) << " virtual seconds" << (r.clean ? ", clean" : "") << "\n";
    EXPECT_TRUE(r.clean) << describe(o, r);
    EXPECT_GT(r.commands, 0u);
    if (r.clean) {
        std::error_code ec;
        std::filesystem::remove_all(o.workDir, ec);
    }
}

class Monkey : public ::testing::TestWithParam<std::uint64_t> {};

}  // namespace

// Four seeds of 30 seconds each in every test run: about two minutes of walking in all.
TEST_P(Monkey, WalksCleanThroughTheGame) { walk(GetParam(), monkeySeconds(30)); }
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1, 2, 3, 4));

// By hand: PEBBLE_MONKEY_SEEDS=10-19 PEBBLE_MONKEY_SECONDS=120 monkey_tests --gtest_filter='MonkeyByHand.*'
TEST(MonkeyByHand, WalksTheSeedsOfTheEnvironment) {
    if (!std::getenv("PEBBLE_MONKEY_SEEDS")) GTEST_SKIP() << "set PEBBLE_MONKEY_SEEDS to walk";
    for (std::uint64_t seed : monkeySeeds({})) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        walk(seed, monkeySeconds(60));
    }
}
