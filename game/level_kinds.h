#pragma once
// Every kind of level, each with its table of levels where it has one.
namespace pebble {

void registerLevelKinds();

}  // namespace pebble
