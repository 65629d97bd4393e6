#pragma once
// Registers the menus and overlays: "mainmenu", "edumenu", "gamemenu", "afteredu" and "exit".
#include "game/shell/context.h"
#include "runtime/runtime.h"

namespace pebble {

void registerMenuScenes(Runtime& runtime, Context& context);

}  // namespace pebble
