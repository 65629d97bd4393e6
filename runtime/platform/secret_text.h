#pragma once
// A password or key material. It has no printing, no JSON conversion and no implicit string
// conversion, so it cannot slip into a log line or a trace by accident; reveal() is the one way
// to the text, for the code that really uses it.
#include <string>
#include <utility>

namespace pebble {

class SecretText {
public:
    SecretText() = default;
    explicit SecretText(std::string text) : text_(std::move(text)) {}

    bool empty() const { return text_.empty(); }
    const std::string& reveal() const { return text_; }

private:
    std::string text_;
};

}  // namespace pebble
