// The modal run shared by dialogs and property sheets: scripted while dialog scripts are installed,
// otherwise a real loop that EndModal leaves.
#pragma once

#include "platform/base/Types.h"

#include <functional>

class CWnd;

struct ModalState {
    int result = -1;
    bool ended = false;
    bool inLoop = false;
};

// Runs the created and initialised window until it ends; ends it with IDCANCEL when a script leaves it
// open. Returns the result.
int RunModal(CWnd& window, UINT scriptId, ModalState& state);
// Runs the scripted path when dialog scripts are installed, else `real` (which returns the result).
int RunScriptedOr(CWnd& window, UINT scriptId, ModalState& state, const std::function<int()>& real);
// Ends the run with the result (a modeless window is hidden).
void EndModal(CWnd& window, ModalState& state, int result);
