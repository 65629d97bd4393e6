#pragma once
// Passwords and key material never reach a trace or a console line: they are shown as "***".
#include <string>
#include <vector>

namespace pebble {

// Every occurrence of every non-empty secret in text becomes "***" (longer secrets first, so one
// that contains another is masked whole).
std::string maskSecrets(std::string text, const std::vector<std::string>& secrets);

}  // namespace pebble
