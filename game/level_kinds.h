#pragma once
// Every kind of level, each with its table of levels where it has one.
#include "game/frame/level_scenes.h"

namespace pebble {

LevelKinds gameLevelKinds();

}  // namespace pebble
