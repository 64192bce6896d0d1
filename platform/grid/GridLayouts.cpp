/*
 * Keeps one program-wide map from name to layout, holding pointers only, so installed layouts must
 * stay alive as long as lookups run.
 */
#include "platform/grid/GridLayout.h"

#include <map>
#include <stdexcept>

namespace {
std::map<std::string, const GridLayout*>& Registry() {
    static std::map<std::string, const GridLayout*> layouts;
    return layouts;
}
} // namespace

namespace GridLayouts {
void Install(std::span<const GridLayout* const> layouts) {
    for (const GridLayout* layout : layouts) {
        auto [it, added] = Registry().emplace(layout->name, layout);
        // emplace keeps the first entry; installing the same layout object again is accepted.
        if (!added && it->second != layout)
            throw std::logic_error(std::string("grid layout defined twice: ") + layout->name);
    }
}

const GridLayout* Find(const std::string& name) {
    const auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}
} // namespace GridLayouts
