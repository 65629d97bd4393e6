#include "game/frame/pick_next_puzzle.h"

#include "runtime/runtime.h"

namespace pebble {

namespace {
const DrawInt& appDraw() {
    static const DrawInt d = [](int lo, int hi) { return rt().randomInt(lo, hi); };
    return d;
}
}  // namespace

int pickNextPuzzle(int k, int n, const DrawInt& drawGiven, bool firstAsMiddle) {
    const DrawInt& draw = drawGiven ? drawGiven : appDraw();
    // A table of one entry has nothing else to offer; an index outside the table starts over.
    if (n <= 1) return 1;
    if (k < 1 || k > n) return 1;
    if (k == 1 && !firstAsMiddle) return draw(2, n);
    if (k == n) return draw(1, n - 1);
    int d = draw(1, n);
    // The entry after k takes the draws of k too, so k never follows itself.
    return d == k ? k + 1 : d;
}


int nextInCycle(int k, int n) {
    if (n < 1) return 1;
    if (k < 1 || k >= n) return 1;
    return k + 1;
}

}  // namespace pebble
