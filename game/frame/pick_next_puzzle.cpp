#include "game/frame/pick_next_puzzle.h"

namespace pebble {

int pickNextPuzzle(int k, int n, const DrawInt& draw, bool firstAsMiddle) {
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
