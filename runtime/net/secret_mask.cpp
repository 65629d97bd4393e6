#include "runtime/net/secret_mask.h"

#include <algorithm>

namespace pebble {

std::string maskSecrets(std::string text, const std::vector<std::string>& secrets) {
    std::vector<const std::string*> order;
    for (const auto& s : secrets) {
        if (!s.empty()) order.push_back(&s);
    }
    // With "ab" and "abcd" as secrets, "xabcdy" becomes "x***y"; the short one first would leave
    // "x***cdy".
    std::stable_sort(order.begin(), order.end(),
                     [](const std::string* a, const std::string* b) { return a->size() > b->size(); });
    static const std::string kMask = "***";
    for (const std::string* s : order) {
        // The search resumes behind the mask just written; otherwise a secret "*" would match
        // inside its own mask without end.
        for (std::size_t at = text.find(*s); at != std::string::npos; at = text.find(*s, at + kMask.size())) {
            text.replace(at, s->size(), kMask);
        }
    }
    return text;
}

}  // namespace pebble
