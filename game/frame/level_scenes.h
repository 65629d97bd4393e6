#pragma once
// Registers the 36 level scenes. A kind of level plugs in with a maker for its levels; every
// level's kind must be registered before the scenes are.
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "game/frame/level_scene.h"
#include "runtime/runtime.h"

namespace pebble {

using LevelMaker = std::function<std::unique_ptr<LevelScene>(const LevelInfo&)>;

void registerLevelKind(const std::string& kind, LevelMaker maker);

// Raises std::logic_error, before any scene is entered, for a level whose kind has no maker.
void registerLevelScenes(Runtime& runtime, Context& context);

// A level's scene as its kind builds it, with the context; raises std::logic_error as above. The
// scene keeps a reference to the row, which must outlive it.
std::unique_ptr<LevelScene> makeLevelScene(const LevelInfo& level, Context& context);

// The row of a kind's table that belongs to a level (each row names its level); nullptr for none.
template <class Rows>
auto findRow(const Rows& rows, const std::string& level) -> decltype(&*std::begin(rows)) {
    for (const auto& row : rows)
        if (row.name == level) return &row;
    return nullptr;
}

// A kind of level: made as Kind(info) when it has no table of levels, or as Kind(info, row) with
// the level's row of its table. A level whose row is missing cannot be made (makeLevelScene raises).
template <class Kind, class... Rows>
void registerKind(const std::string& kind, const Rows&... rows) {
    static_assert(sizeof...(Rows) <= 1, "a kind has one table of levels at most");
    registerLevelKind(kind, [&rows...](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        if constexpr (sizeof...(Rows) == 0) {
            return std::make_unique<Kind>(info);
        } else {
            const auto* row = findRow(rows..., info.name);
            if (!row) return nullptr;
            return std::make_unique<Kind>(info, *row);
        }
    });
}

}  // namespace pebble
