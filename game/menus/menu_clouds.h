#pragma once
// The two clouds of the main menu's and the lesson menu's sky.
#include <memory>
#include <utility>

#include "runtime/display/display.h"
#include "runtime/display/geometry.h"

namespace pebble {

// cloud1 and cloud2 at 0.35 of their size, at the places given; with no parent they stand loose
// until the menu inserts them.
std::pair<std::shared_ptr<Image>, std::shared_ptr<Image>> newMenuClouds(Media& media, Group* parent, Vec2 first, Vec2 second);

}  // namespace pebble
