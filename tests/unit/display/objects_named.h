#pragma once
// What a test looks for in a view: every object of a name, in paint order, bottom first, whatever
// group holds it (a level puts each puzzle in a layer of its own).
#include <string>
#include <vector>

#include "runtime/display/display.h"

namespace pebble {

inline void collectNamed(const Group& g, const std::string& name, std::vector<DisplayObject*>& out) {
    for (const auto& c : g.children()) {
        if (c->field("name") == name) out.push_back(c.get());
        if (auto* sub = dynamic_cast<const Group*>(c.get())) collectNamed(*sub, name, out);
    }
}

inline std::vector<DisplayObject*> objectsNamed(const Group& g, const std::string& name) {
    std::vector<DisplayObject*> out;
    collectNamed(g, name, out);
    return out;
}

}  // namespace pebble
