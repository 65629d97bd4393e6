#pragma once
// The life of an emitter's particles: born at the description's rate up to its cap, they fly,
// fall, turn, shrink and fade until their lifespan ends. It draws from a generator of its own,
// so that stars on screen never change what the game's own random draws give.
#include <cstdint>
#include <random>
#include <vector>

#include "runtime/display/display.h"
#include "runtime/display/emitter_description.h"

namespace pebble {

constexpr std::uint32_t kEmitterSeed = 7331u;

class EmitterSimulation {
public:
    explicit EmitterSimulation(EmitterDescription description, std::uint32_t seed = kEmitterSeed);

    // Moves time on by dtMs: ages and moves every particle, lets the spent ones go, then emits.
    void step(double dtMs);
    // The particles as the renderer draws them.
    void copyTo(std::vector<Emitter::Particle>& out) const;
    std::size_t liveCount() const { return live_.size(); }
    const EmitterDescription& description() const { return d_; }

private:
    struct Live {
        double x, y, vx, vy;
        double ageMs, lifeMs;
        double rotation, spin;
        double scale0, scale1;
        Color color;
    };
    double pick(const ValueRange& r);
    void emit();

    EmitterDescription d_;
    std::mt19937 random_;
    std::vector<Live> live_;
    double owed_ = 0;  // fraction of a particle carried to the next step
};

}  // namespace pebble
