/*
 * Moves a set of particles through time and hands them out ready to draw. step() moves and ages
 * them, drops those past their lifespan, then calls emit() for the births that are due, with owed_
 * carrying the remainder between calls. Scale and alpha are not stored: copyTo() derives them from
 * age each time.
 */
#include "runtime/display/emitter_simulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pebble {

EmitterSimulation::EmitterSimulation(EmitterDescription description, std::uint32_t seed)
    : d_(std::move(description)), random_(seed) {
    live_.reserve(static_cast<std::size_t>(d_.maxParticles));
}

double EmitterSimulation::pick(const ValueRange& r) {
    // A range with nothing to choose from gives min without drawing from random_. The distribution
    // also needs min not to exceed max.
    if (r.max <= r.min) return r.min;
    std::uniform_real_distribution<double> u(r.min, r.max);
    return u(random_);
}

void EmitterSimulation::emit() {
    constexpr double toRad = std::numbers::pi / 180.0;
    Live p{};
    p.x = pick({-d_.sourceSize[0] / 2, d_.sourceSize[0] / 2});
    p.y = pick({-d_.sourceSize[1] / 2, d_.sourceSize[1] / 2});
    double speed = pick(d_.speed);
    double angle = pick(d_.angleDeg) * toRad;  // y grows downwards, so a positive angle turns clockwise
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed;
    p.ageMs = 0;
    p.lifeMs = pick(d_.lifespanMs);
    p.rotation = pick({0, 360});
    p.spin = pick(d_.rotationSpeedDeg);
    p.scale0 = pick(d_.startScale);
    p.scale1 = pick(d_.endScale);
    if (d_.colors.size() > 1) {
        std::uniform_int_distribution<std::size_t> c(0, d_.colors.size() - 1);
        p.color = d_.colors[c(random_)];
    } else {
        p.color = d_.colors.empty() ? Color{} : d_.colors.front();
    }
    live_.push_back(p);
}

void EmitterSimulation::step(double dtMs) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(dtMs > 0)) return;
    const double dt = dtMs / 1000.0;
    for (auto& p : live_) {
        p.ageMs += dtMs;
        // Velocity changes before position, so gravity already shows in the first step: from rest,
        // 100 units a second squared over 0.1 s gives speed 10 and a move of 1 unit.
        p.vx += d_.gravity[0] * dt;
        p.vy += d_.gravity[1] * dt;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        p.rotation = std::fmod(p.rotation + p.spin * dt, 360.0);
    }
    live_.erase(std::remove_if(live_.begin(), live_.end(), [](const Live& p) { return p.ageMs >= p.lifeMs; }),
                live_.end());

    // At 50 particles a second, a step of 33 ms owes 1.65: one is born and 0.65 carries over, so
    // the next step owes 2.3 and two are born.
    owed_ += d_.emitRate * dt;
    const auto cap = static_cast<std::size_t>(d_.maxParticles);
    while (owed_ >= 1 && live_.size() < cap) {
        emit();
        owed_ -= 1;
    }
    // At the cap the births wait for room, they do not pile up into a burst.
    if (live_.size() >= cap) owed_ = std::min(owed_, 1.0);
}

void EmitterSimulation::copyTo(std::vector<Emitter::Particle>& out) const {
    out.resize(live_.size());
    for (std::size_t i = 0; i < live_.size(); ++i) {
        const Live& p = live_[i];
        double t = std::clamp(p.ageMs / p.lifeMs, 0.0, 1.0);
        Emitter::Particle& o = out[i];
        o.x = p.x;
        o.y = p.y;
        o.rotation = p.rotation;
        o.scale = p.scale0 + (p.scale1 - p.scale0) * t;
        o.alpha = d_.startAlpha + (d_.endAlpha - d_.startAlpha) * t;
        o.color = p.color;
    }
}

}  // namespace pebble
