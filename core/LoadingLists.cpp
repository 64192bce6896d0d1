/*
 * Tracks loading windows by address alone in a set, so erasing a window that is not in it does
 * nothing.
 */
#include "core/LoadingLists.h"

#include <set>

namespace {
std::set<const void*>& LoadingWindows() {
    static std::set<const void*> windows;
    return windows;
}
} // namespace

void SetListLoading(const void* window, bool loading) {
    if (loading)
        LoadingWindows().insert(window);
    else
        LoadingWindows().erase(window);
}

int CountLoadingLists() {
    return int(LoadingWindows().size());
}
