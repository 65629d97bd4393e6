#pragma once
// What a particle emitter does, read from a JSON resource in our own format (docs/particles.md).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/geometry.h"

namespace pebble {

struct ValueRange {
    double min = 0, max = 0;
};

struct EmitterDescription {
    std::string texture;
    int maxParticles = 0;
    double emitRate = 0;  // particles a second
    ValueRange lifespanMs{1000, 1000};
    ValueRange speed{0, 0};      // units a second
    ValueRange angleDeg{0, 360};  // 0 to the right, clockwise
    std::array<double, 2> gravity{0, 0};  // units a second, a second
    ValueRange startScale{1, 1};
    ValueRange endScale{1, 1};
    double startAlpha = 1, endAlpha = 0;
    ValueRange rotationSpeedDeg{0, 0};
    std::vector<Color> colors{Color{1, 1, 1}};
    std::array<double, 2> sourceSize{0, 0};  // particles start anywhere in this box around the anchor
};

// The limit of particles a description may ask for, so that a bad file cannot stall a frame.
constexpr int kMaxParticlesLimit = 2000;

// Reads a description; nullopt with `error` saying what is wrong when the text does not fit.
std::optional<EmitterDescription> parseEmitterDescription(const std::string& text, std::string& error);

}  // namespace pebble
