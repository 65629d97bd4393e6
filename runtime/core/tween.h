#pragma once
// What a transition animates. Display objects implement it; the core knows nothing else of them.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "runtime/core/easing.h"

namespace pebble {

enum class Prop { X = 0, Y, XScale, YScale, Rotation, Alpha };
constexpr int kPropCount = 6;

class TweenTarget {
public:
    virtual ~TweenTarget() = default;
    virtual double prop(Prop p) const = 0;
    virtual void setProp(Prop p, double v) = 0;
};

// The end values of a transition; unset properties are left alone.
struct TweenParams {
    std::optional<double> x, y, xScale, yScale, rotation, alpha;
    double time = 500;   // ms
    double delay = 0;    // ms
    Easing easing = Easing::Linear;
    std::string tag;
    std::function<void()> onComplete;

    std::array<std::optional<double>, kPropCount> targets() const {
        return {x, y, xScale, yScale, rotation, alpha};
    }
};

}  // namespace pebble
