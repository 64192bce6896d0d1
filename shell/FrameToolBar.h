// The tool bar of a document window: docked at the top with the tool-bar id (so the "&Toolbar" item shows
// and hides it), built from a tool-bar resource, with tool tips, fly-by status prompts and dynamic size.
#pragma once

#include "platform/base/Types.h"

class CFrameWnd;
class CToolBar;

// FALSE when the bar could not be made or the resource is missing; the frame's creation then fails.
BOOL CreateFrameToolBar(CFrameWnd& frame, CToolBar& bar, UINT resourceId);
