/*
 * Reads the text twice: the first pass only counts nesting, and the second builds the value once
 * the depth is known to be within bounds. The size test comes before both, so an oversized text
 * costs no parsing.
 */
#include "runtime/core/bounded_json.h"

namespace pebble {
namespace {

// A first pass that builds nothing and stops at the first level too deep.
class DepthCheck : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit DepthCheck(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Returning false ends the parse. With maxDepth 1, [1] passes, while [[1]] is refused at the
    // second bracket, where depth becomes 2.
    bool enter() { return ++depth_ <= maxDepth_; }
    bool leave() {
        --depth_;
        return true;
    }
    int maxDepth_;
    int depth_ = 0;
};

}  // namespace

std::optional<nlohmann::json> parseBoundedJson(std::string_view text, const JsonBounds& bounds) {
    if (text.size() > bounds.maxBytes) return std::nullopt;
    DepthCheck check(bounds.maxDepth);
    if (!nlohmann::json::sax_parse(text, &check)) return std::nullopt;
    // The last argument turns exceptions off, so a failure comes back as a discarded value.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace pebble
