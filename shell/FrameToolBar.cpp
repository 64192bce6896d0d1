/*
 * Creates a frame's tool bar window, then loads its buttons, and adds the tip and sizing styles
 * only when both steps succeeded.
 */
#include "shell/FrameToolBar.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/ToolBar.h"

BOOL CreateFrameToolBar(CFrameWnd& frame, CToolBar& bar, UINT resourceId) {
    if (!bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
        !bar.LoadToolBar(resourceId))
        return FALSE;
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    return TRUE;
}
