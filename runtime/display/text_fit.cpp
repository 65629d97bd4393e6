#include "runtime/display/text_fit.h"

#include <vector>

#include "runtime/display/utf8.h"

namespace pebble {

void fitTextHeight(Text& t, const std::string& full, double maxHeight) {
    if (t.text() != full) t.setText(full);
    if (t.height() <= maxHeight) return;
    const std::string ellipsis = "…";
    auto starts = characterStarts(full);
    std::size_t lo = 0, hi = starts.size() - 1;  // characters kept: lo fits (or is 0), hi does not
    while (hi - lo > 1) {
        std::size_t mid = (lo + hi) / 2;
        t.setText(full.substr(0, starts[mid]) + ellipsis);
        if (t.height() <= maxHeight) lo = mid;
        else hi = mid;
    }
    // The ellipsis follows the last word kept, not the blank after it.
    std::string kept = full.substr(0, starts[lo]);
    while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\n')) kept.pop_back();
    t.setText(kept + ellipsis);
}

double lineHeight(const Text& t) {
    return t.media().textSize("…", t.style()).second;
}

}  // namespace pebble
