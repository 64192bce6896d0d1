/*
 * Keeps one borrowed pointer to the dialogs; replacing it deletes nothing, so the installer must
 * keep them alive.
 */
#include "core/ObjectActionDialogs.h"

namespace {
IObjectActionDialogs*& Installed() {
    static IObjectActionDialogs* dialogs = nullptr;
    return dialogs;
}
} // namespace

IObjectActionDialogs* GetObjectActionDialogs() {
    return Installed();
}

void SetObjectActionDialogs(IObjectActionDialogs* dialogs) {
    Installed() = dialogs;
}
