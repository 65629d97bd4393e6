#pragma once
// Alerts drawn by the game itself in the stage's top layer: a dim, a white panel with a title, a
// message and a row of buttons (the first on the right, as Persian reads). Several may stand at
// once; only the top one takes touches, and the back key dismisses it. The alerts belong to their
// runtime and go with it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pebble {

using Json = nlohmann::json;

// Told which button was pressed, from 1, or 0 when the alert was dismissed.
using AlertListener = std::function<void(int buttonIndex)>;

class Runtime;
struct AlertStack;

// The runtime's alerts, drawn on its stage and measured by its media; the first alert shown puts
// one key interceptor into the runtime for them all.
class Alerts {
public:
    explicit Alerts(Runtime& runtime) : runtime_(runtime) {}
    Alerts(const Alerts&) = delete;
    Alerts& operator=(const Alerts&) = delete;

    // Shows an alert above everything else and returns its id, from 1.
    int show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
             AlertListener listener);
    // Takes the alert away without telling its listener; false when it no longer stands.
    bool cancel(int id);
    // How many alerts stand now.
    int standing() const;
    // Answers the top alert: `button` is a number from 1 or "dismiss". False, with `error` saying
    // why, when no alert stands or the answer does not fit it.
    bool answerTop(const Json& button, std::string& error);

private:
    AlertStack& stack();

    Runtime& runtime_;
    // Shared with the key interceptor and held weakly by the buttons.
    std::shared_ptr<AlertStack> stack_;
};

}  // namespace pebble
