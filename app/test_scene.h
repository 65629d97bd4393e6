#pragma once
// The base of the runtime's throw-away test scenes: each is handed the runtime it runs in.
#include "runtime/runtime.h"

namespace pebble {

class TestScene : public Scene {
public:
    explicit TestScene(Runtime& runtime) : runtime(runtime) {}

protected:
    Runtime& runtime;
};

}  // namespace pebble
