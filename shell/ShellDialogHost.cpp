/*
 * Keeps the one host shared by the dialogs; setting it replaces all its pointers together.
 */
#include "shell/ShellDialogHost.h"

namespace {
ShellDialogHost g_host;
} // namespace

const ShellDialogHost& GetShellDialogHost() {
    return g_host;
}

void SetShellDialogHost(const ShellDialogHost& host) {
    g_host = host;
}
