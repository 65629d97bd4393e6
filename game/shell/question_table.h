#pragma once
// Which question a level asks: its clip under "sounds/duble/game/" and, for four levels, the
// continuation played once the question has ended by itself.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pebble {

struct QuestionEntry {
    std::string_view sceneName;     // "game4-2"
    std::string_view clip;          // "GQ22"
    std::string_view continuation;  // "GQ22_CONTINUE", or empty: none
};

// Every level of the six homes, in order of home and level.
std::span<const QuestionEntry> questionTable();

struct QuestionClips {
    std::string question;                    // resource path of the question clip
    std::optional<std::string> continuation;  // resource path of its continuation
};

// `findSound`: the clips of a level by its scene name; nothing for a name that is no level.
std::optional<QuestionClips> findSound(std::string_view sceneName);

}  // namespace pebble
