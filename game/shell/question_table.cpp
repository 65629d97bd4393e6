/*
 * Turns a level's scene name into the resource paths of its question clips. The table holds bare
 * clip names, and the lookup scans it from the top and builds full paths only for the row that
 * matches. An empty third field means the question has no continuation.
 */
#include "game/shell/question_table.h"

#include <array>

namespace pebble {
namespace {

// Home 5 has no level 5 and home 6 no level 4: GQ31 and GQ37 are never asked.
constexpr std::array<QuestionEntry, 36> kQuestions{{
    {"game1-1", "GQ1", ""},  {"game1-2", "GQ2", ""},   {"game1-3", "GQ3", ""},
    {"game1-4", "GQ4", ""},  {"game1-5", "GQ5", ""},   {"game1-6", "GQ6", ""},
    {"game1-7", "GQ7", "GQ7_CONTINUE"},
    {"game2-1", "GQ8", ""},  {"game2-2", "GQ9", ""},   {"game2-3", "GQ10", ""},
    {"game2-4", "GQ11", ""}, {"game2-5", "GQ12", ""},  {"game2-6", "GQ13", ""},
    {"game3-1", "GQ14", ""}, {"game3-2", "GQ15", ""},  {"game3-3", "GQ16", ""},
    {"game3-4", "GQ17", ""}, {"game3-5", "GQ18", ""},  {"game3-6", "GQ19", ""},
    {"game3-7", "GQ20", ""},
    {"game4-1", "GQ21", ""}, {"game4-2", "GQ22", "GQ22_CONTINUE"},
    {"game4-3", "GQ23", ""}, {"game4-4", "GQ24", ""},  {"game4-5", "GQ25", ""},
    {"game4-6", "GQ26", ""},
    {"game5-1", "GQ27", ""}, {"game5-2", "GQ28", "GQ28_CONTINUE"},
    {"game5-3", "GQ29", ""}, {"game5-4", "GQ30", ""},  {"game5-6", "GQ32", ""},
    {"game5-7", "GQ33", ""},
    {"game6-1", "GQ34", "GQ34_CONTINUE"},
    {"game6-2", "GQ35", ""}, {"game6-3", "GQ36", ""},  {"game6-5", "GQ38", ""},
}};

std::string clipPath(std::string_view clip) { return "sounds/duble/game/" + std::string(clip) + ".ogg"; }

}  // namespace

// The span views a constant array that lasts the whole run, so a caller may keep it.
std::span<const QuestionEntry> questionTable() { return kQuestions; }

// "game4-2" gives "sounds/duble/game/GQ22.ogg" with "sounds/duble/game/GQ22_CONTINUE.ogg" as its
// continuation; "game5-5" matches no row and gives nothing.
std::optional<QuestionClips> findSound(std::string_view sceneName) {
    for (const auto& entry : kQuestions) {
        if (entry.sceneName != sceneName) continue;
        QuestionClips clips{clipPath(entry.clip), std::nullopt};
        if (!entry.continuation.empty()) clips.continuation = clipPath(entry.continuation);
        return clips;
    }
    return std::nullopt;
}

}  // namespace pebble
