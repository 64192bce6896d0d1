/*
 * Keeps a plain pointer to the installed state without owning it.
 */
#include "editor/AppDragState.h"

namespace {
IAppDragState* g_state = nullptr;
} // namespace

IAppDragState* GetAppDragState() {
    return g_state;
}

void SetAppDragState(IAppDragState* state) {
    g_state = state;
}
