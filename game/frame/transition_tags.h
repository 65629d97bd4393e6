#pragma once
// Transition tags and the waits before tagged entrances. A tag names a group of transitions
// within one scene, so that the scene can stop the group at once without touching another's.
namespace pebble {

inline constexpr const char* scaleTransition = "scaleTransition";
inline constexpr const char* frameTransition = "frameTransition";
inline constexpr const char* handTransition = "handTransition";
inline constexpr const char* moveTransition = "moveTransition";
inline constexpr const char* fingerTransition = "fingerTransition";
inline constexpr const char* alphaTransition = "alphaTransition";
inline constexpr const char* startLevelTransition = "startLevelTransition";
// The menus' own.
inline constexpr const char* moveCloudTransition = "moveCloudTransition";
inline constexpr const char* sunRotationTransition = "sunRotationTransition";
inline constexpr const char* bounceTransition = "bounceTransition";

// Waits, in ms, before an entrance begins.
inline constexpr double slideInWait = 800;       // tmr_frameTransition, tmr_handTransition, tmr_moveTransition
inline constexpr double popInRowWait = 800;      // tmr_jellyScale of a row that waits
inline constexpr double paletteShowWait = 1300;  // tmr_showTransition

}  // namespace pebble
