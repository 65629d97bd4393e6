#include "game/shell/context.h"

#include "game/shell/sounds.h"

namespace pebble {

Context::Context(Runtime& runtime, Bridge* bridge, Feedback* feedback)
    : runtime_(runtime),
      services_(runtime),
      givenBridge_(bridge),
      feedback_(feedback ? *feedback : silent_),
      ownFeedback_(!feedback),
      // The save files know the run environment from the start: the simulator's stay plain.
      records_(runtime.files, runtime.options.simulator ? nullptr : bridge) {}

Context::~Context() = default;

}  // namespace pebble
