/*
 * Checks a link against the link rule before the subclass's launch() sees it, and passes an exit
 * request to the loop's stop function.
 */
#include "runtime/platform/app_control.h"

#include "runtime/core/trace.h"
#include "runtime/platform/link_rule.h"

namespace pebble {

AppControl::AppControl(std::string storeScheme, std::function<void()> stopLoop)
    : storeScheme_(linkScheme(storeScheme + ":")), stopLoop_(std::move(stopLoop)) {}

bool AppControl::openLink(const std::string& url) {
    if (!isLinkAllowed(url, storeScheme_)) {
        // The refused text may be anything; keep the console line one plain line.
        std::string shown = url.size() > 200 ? url.substr(0, 200) + "..." : url;
        for (char& c : shown) {
            // Without the cast, bytes from 0x80 up would be negative where char is signed and turn
            // into "?" too.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        }
        consoleLine("Link refused: " + shown);
        return false;
    }
    Trace::emit("link.open", {{"url", url}});
    return launch(url);
}

void AppControl::requestExit() {
    Trace::emit("app.exit");
    // May be empty, and calling an empty std::function throws.
    if (stopLoop_) stopLoop_();
}

}  // namespace pebble
