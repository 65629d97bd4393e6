#pragma once
// A seeded random walk through the headless driver, as a restless child and a flaky phone would
// make it: taps on what listens and anywhere, drags, back keys, alert buttons while an alert
// shows, ends of sounds that play, waits for the network and for time. It sends only what is valid
// at that moment, so any refused command, sanitizer report, crash or hang is the game's fault.
#include <cstdint>
#include <string>
#include <vector>

namespace pebble::test {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    double wallSeconds = 30;  // the walk stops at its first command after this much real time
    std::string workDir;      // data folder, settings file, command logs and standard error
};

struct MonkeyResult {
    bool clean = true;
    std::string failure;  // what went wrong, with the end of the game's standard error
    std::uint64_t commands = 0;
    double virtualMs = 0;  // summed over every run of the game (an exit starts it again)
    int runs = 0;
    // The commands of each run of the game, one JSON line each: piped into
    // `pebblehop --headless` with the same arguments, a run replays.
    std::vector<std::string> logFiles;
    std::vector<std::string> arguments;  // of the last run
    std::vector<std::string> lastCommands;  // the end of the last run's log
};

MonkeyResult runMonkey(const MonkeyOptions& options);

// The seeds and the seconds per seed to use: from PEBBLE_MONKEY_SEEDS ("7", "1-20" or "3,9,12")
// and PEBBLE_MONKEY_SECONDS when they are set, else the given defaults.
std::vector<std::uint64_t> monkeySeeds(const std::vector<std::uint64_t>& fallback);
double monkeySeconds(double fallback);

// The failure message of a walk: seed, counts, the failure, the log files and the last commands.
std::string describe(const MonkeyOptions& options, const MonkeyResult& result);

}  // namespace pebble::test
