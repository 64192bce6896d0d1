// F1 in a document window's frame (WM_COMMANDHELP): a context given by the caller is opened as it is;
// otherwise a command highlighted in an open menu opens its own topic, else the active view is asked, and a
// frame without a view opens its own topic. Always handled.
#pragma once

#include "platform/base/Types.h"

class CFrameWnd;

inline constexpr DWORD kCommandHelpBase = 0x10000;
inline constexpr DWORD kNoViewHelpContext = 0x20002;

// Only tracked commands above `lastCommandWithoutMenuHelp` have topics of their own.
LRESULT HandleFrameCommandHelp(CFrameWnd& frame, LPARAM context, UINT lastCommandWithoutMenuHelp = 0);
