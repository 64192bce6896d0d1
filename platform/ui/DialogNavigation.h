// The keys a dialog's window takes for itself before its controls see them (the class library's
// IsDialogMessage). Enter sends IDOK and Escape IDCANCEL to the dialog, unless the control with the focus
// takes the key itself: a grid takes both, a multi-line edit or a push button (which it clicks) Enter.
// Tab and the arrow keys are left to the window system's own focus moves; mnemonics are DialogMnemonics.h's.
#pragma once

#include "platform/ui/Msg.h"

// TRUE when the dialog took the key message.
BOOL IsDialogMessage(CWnd& dialog, const MSG& msg);
