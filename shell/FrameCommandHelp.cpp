/*
 * Turns a frame's help request into a WinHelp call or hands it to the active view, whose answer is
 * returned as it is.
 */
#include "shell/FrameCommandHelp.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

LRESULT HandleFrameCommandHelp(CFrameWnd& frame, LPARAM context, UINT lastCommandWithoutMenuHelp) {
    // Tracked command 0x8001, for example, opens topic 0x18001.
    if (const UINT tracked = frame.GetTrackedCommandId();
        context == 0 && tracked != 0 && tracked > lastCommandWithoutMenuHelp)
        context = LPARAM(kCommandHelpBase + tracked);
    if (context == 0) {
        if (CView* view = frame.GetActiveView())
            return view->SendMessage(WM_COMMANDHELP, 0, 0);
        context = LPARAM(kNoViewHelpContext);
    }
    frame.WinHelp(DWORD_PTR(context), HELP_CONTEXT);
    return TRUE;
}
