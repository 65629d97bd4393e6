#pragma once
// Registers the menus and overlays: "mainmenu", "edumenu", "gamemenu", "afteredu" and "exit".
#include "runtime/runtime.h"

namespace pebble {

void registerMenuScenes(Runtime& runtime);

}  // namespace pebble
