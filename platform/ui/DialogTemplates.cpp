/*
 * Registers dialog templates by id in one process-wide map that holds pointers only, so an
 * installed template must outlive every later Find.
 */
#include "platform/ui/DialogTemplate.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace {
std::unordered_map<UINT, const DialogTemplate*>& Templates() {
    static std::unordered_map<UINT, const DialogTemplate*> templates;
    return templates;
}
} // namespace

namespace DialogTemplates {
void Install(std::span<const DialogTemplate* const> templates) {
    for (const DialogTemplate* t : templates) {
        auto [it, added] = Templates().emplace(t->id, t);
        // Installing the same object again is accepted; a different object under a known id
        // throws, and the templates before it stay installed.
        if (!added && it->second != t)
            throw std::logic_error("dialog template " + std::to_string(t->id) + " defined twice");
    }
}

const DialogTemplate* Find(UINT id) {
    auto it = Templates().find(id);
    return it == Templates().end() ? nullptr : it->second;
}
} // namespace DialogTemplates
