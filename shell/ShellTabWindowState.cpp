/*
 * Looks up the application state on each call instead of keeping a pointer, so a changed host
 * takes effect at once; a window the state does not know is not saved.
 */
#include "shell/ShellTabWindowState.h"

#include "shell/AppState.h"
#include "shell/ShellDialogHost.h"

BOOL CShellTabWindowState::WantsSingleLineTabs() const {
    const CAppState* state = GetShellDialogHost().appState;
    return state && state->GetListDisplayMode() == CAppState::singleLineTabs;
}

void CShellTabWindowState::SaveStateIfRegistered(CObject* window) {
    if (CAppState* state = GetShellDialogHost().appState; state && state->FindObject(window))
        state->SaveObjectState(window);
}
