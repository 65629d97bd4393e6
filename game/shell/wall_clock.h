#pragma once
// The wall clock as whole seconds, the form every tag, hour and reseed takes it in.
#include <cmath>
#include <cstdint>

#include "runtime/platform/options.h"

namespace pebble {

// Whole seconds, rounded down, held from 0 to the end of the year 9999: the command line refuses
// any other start, and a clock beyond it must still convert without overflow.
inline std::int64_t wholeSeconds(double seconds) {
    if (!(seconds >= 0)) return 0;  // nan too
    if (seconds >= static_cast<double>(kMaxEpochSeconds)) return kMaxEpochSeconds;
    return static_cast<std::int64_t>(std::floor(seconds));
}

}  // namespace pebble
