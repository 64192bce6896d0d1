/*
 * Compares the agent's system count with two; without an agent answers FALSE.
 */
#include "shell/ExportTargets.h"

#include "shell/ConfigAgent.h"
#include "shell/ShellDialogHost.h"

BOOL HasOtherSystemToExportTo() {
    const CConfigAgent* agent = GetShellDialogHost().agent;
    return agent != nullptr && agent->GetSystemList().size() >= 2;
}
