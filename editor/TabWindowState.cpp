/*
 * Keeps one application-state pointer in a function-local static; the object itself is never
 * deleted here.
 */
#include "editor/TabWindowState.h"

namespace {
ITabWindowState*& Installed() {
    static ITabWindowState* state = nullptr;
    return state;
}
} // namespace

ITabWindowState* GetTabWindowState() {
    return Installed();
}

void SetTabWindowState(ITabWindowState* state) {
    Installed() = state;
}
