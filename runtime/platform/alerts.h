#pragma once
// Alerts drawn by the game itself in the stage's top layer: a dim, a white panel with a title, a
// message and a row of buttons (the first on the right, as Persian reads). Several may stand at
// once; only the top one takes touches, and the back key dismisses it. The alerts belong to the
// current runtime and go with it.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pebble {

using Json = nlohmann::json;

// Told which button was pressed, from 1, or 0 when the alert was dismissed.
using AlertListener = std::function<void(int buttonIndex)>;

// Shows an alert above everything else and returns its id (from 1; 0 when there is no runtime).
int showAlert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
              AlertListener listener);
// Takes the alert away without telling its listener; false when it no longer stands.
bool cancelAlert(int id);
// How many alerts stand now.
int standingAlerts();
// Answers the top alert: `button` is a number from 1 or "dismiss". False, with `error` saying
// why, when no alert stands or the answer does not fit it.
bool answerTopAlert(const Json& button, std::string& error);

}  // namespace pebble
