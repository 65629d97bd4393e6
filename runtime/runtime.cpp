#include "runtime/runtime.h"

#include <chrono>

#include "runtime/audio/silent_audio.h"
#include "runtime/core/trace.h"
#include "runtime/display/media.h"
#include "runtime/net/no_network.h"
#include "runtime/platform/app_control.h"
#include "runtime/platform/settings.h"

namespace pebble {
Runtime::Runtime(Options o, ContentArea a)
    : options(std::move(o)), area(a), stage(a.width, a.height), scenes(loop, stage), appScope(loop, "app") {
    using namespace std::chrono;
    // Dividing by 1000.0 keeps the milliseconds: a count of 1700000000250 gives 1700000000.25.
    epoch_ = options.epoch ? *options.epoch
                           : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() / 1000.0;
    Trace::setClock([this] { return loop.now(); });
    roughMedia_ = std::make_unique<RoughMedia>();
    silentAudio_ = std::make_unique<SilentAudio>();
    noNetwork_ = std::make_unique<NoNetwork>();
    inertControl_ = std::make_unique<InertAppControl>();
    shippedSettings_ = std::make_unique<Settings>(defaultSettings());
    media = roughMedia_.get();
    audio = silentAudio_.get();
    http = noNetwork_.get();
    control = inertControl_.get();
    settings = shippedSettings_.get();
}

Runtime::~Runtime() {
    // The trace clock captures this object, so it must be unhooked before the loop goes.
    Trace::setClock(nullptr);
}

bool Runtime::key(const KeyEvent& ev) {
    for (auto it = keyInterceptors.rbegin(); it != keyInterceptors.rend(); ++it) {
        // The copy keeps the function alive if its own call removes the entry.
        auto fn = *it;
        if (fn && fn(ev)) return true;
    }
    if (keyListener) {
        auto fn = keyListener;
        return fn(ev);
    }
    return false;
}

double Runtime::wallSeconds() const { return epoch_ + loop.now() / 1000.0; }

int Runtime::randomInt(int lo, int hi) {
    // The distribution requires lo <= hi; randomInt(5, 2) draws from 2 to 5.
    if (hi < lo) std::swap(lo, hi);
    std::uniform_int_distribution<int> d(lo, hi);
    return d(random);
}

}  // namespace pebble
