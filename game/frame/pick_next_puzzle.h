#pragma once
// The entry a level builds after entry k of its table of n: drawn at random, never k itself.
#include <functional>

namespace pebble {

// A uniform whole number from lo to hi inclusive.
using DrawInt = std::function<int(int lo, int hi)>;

// firstAsMiddle: entry 1 is drawn like a middle entry (a draw of 1 becomes 2).
int pickNextPuzzle(int k, int n, const DrawInt& draw, bool firstAsMiddle = false);

// The entry after k in a fixed cycle 1, 2, ..., n, 1, ...
int nextInCycle(int k, int n);

}  // namespace pebble
