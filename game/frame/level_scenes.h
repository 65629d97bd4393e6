#pragma once
// Registers the 36 level scenes. A kind of level plugs in with a maker for its levels; every
// level's kind must be among the kinds the scenes are registered with.
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "game/frame/level_scene.h"
#include "runtime/runtime.h"

namespace pebble {

using LevelMaker = std::function<std::unique_ptr<LevelScene>(const LevelInfo&, Context&)>;

// The kinds of level, each with the maker of its levels. main owns the game's (gameLevelKinds in
// game/level_kinds.h) and hands it to whatever builds the level scenes; a test makes its own.
class LevelKinds {
public:
    // Plugs a kind in, or replaces its maker; an empty maker leaves the kind unregistered.
    void add(const std::string& kind, LevelMaker maker);
    // A kind made as Kind(info, context) when it has no table of levels, or as
    // Kind(info, row, context) with the level's row of its table. A level whose row is missing
    // cannot be made (make raises).
    template <class Kind, class... Rows>
    void add(const std::string& kind, const Rows&... rows);

    // Raises std::logic_error for a level whose kind has no maker.
    void check(const LevelInfo& level) const;
    // A level's scene as its kind builds it, with the context; raises std::logic_error as above,
    // and for a level its kind's table has no row for. The scene keeps a reference to the row,
    // which must outlive it.
    std::unique_ptr<LevelScene> make(const LevelInfo& level, Context& context) const;

private:
    const LevelMaker& makerOf(const LevelInfo& level) const;
    std::map<std::string, LevelMaker> makers_;
};

// Raises std::logic_error, before any scene is entered, for a level whose kind has no maker. The
// kinds must outlive the scenes' registration.
void registerLevelScenes(Runtime& runtime, Context& context, const LevelKinds& kinds);

// The row of a kind's table that belongs to a level (each row names its level); nullptr for none.
template <class Rows>
auto findRow(const Rows& rows, const std::string& level) -> decltype(&*std::begin(rows)) {
    for (const auto& row : rows)
        if (row.name == level) return &row;
    return nullptr;
}

template <class Kind, class... Rows>
void LevelKinds::add(const std::string& kind, const Rows&... rows) {
    static_assert(sizeof...(Rows) <= 1, "a kind has one table of levels at most");
    add(kind, [&rows...](const LevelInfo& info, Context& context) -> std::unique_ptr<LevelScene> {
        if constexpr (sizeof...(Rows) == 0) {
            return std::make_unique<Kind>(info, context);
        } else {
            const auto* row = findRow(rows..., info.name);
            if (!row) return nullptr;
            return std::make_unique<Kind>(info, *row, context);
        }
    });
}

}  // namespace pebble
