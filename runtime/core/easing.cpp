/*
 * Computes each curve as a closed formula for progress between 0 and 1, with both ends answered
 * beforehand so that a finished transition lands exactly on its goal.
 */
#include "runtime/core/easing.h"

#include <cmath>

namespace pebble {

double ease(Easing e, double p) {
    if (p <= 0) return 0;
    if (p >= 1) return 1;
    switch (e) {
        case Easing::Linear: return p;
        case Easing::OutBack: {
            // The usual overshoot of about ten per cent.
            constexpr double s = 1.70158;
            double q = p - 1;
            // At p 0.5, q is -0.5 and the result is 0.25 * 0.35079 + 1, about 1.088, already past
            // the goal.
            return q * q * ((s + 1) * q + s) + 1;
        }
        case Easing::InQuart: return p * p * p * p;
        case Easing::OutQuart: {
            double q = 1 - p;
            return 1 - q * q * q * q;
        }
        case Easing::InQuad: return p * p;
        case Easing::OutQuad: return p * (2 - p);
        // The two halves meet at p 0.5, where both formulas give 0.5.
        case Easing::InOutQuad: return p < 0.5 ? 2 * p * p : -1 + (4 - 2 * p) * p;
        case Easing::InOutSine: return -(std::cos(M_PI * p) - 1) / 2;
    }
    return p;
}

const char* easingName(Easing e) {
    switch (e) {
        case Easing::Linear: return "linear";
        case Easing::OutBack: return "outBack";
        case Easing::InQuart: return "inQuart";
        case Easing::OutQuart: return "outQuart";
        case Easing::InQuad: return "inQuad";
        case Easing::OutQuad: return "outQuad";
        case Easing::InOutQuad: return "inOutQuad";
        case Easing::InOutSine: return "inOutSine";
    }
    return "linear";
}

}  // namespace pebble
