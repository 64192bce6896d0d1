/*
 * Routes a tree window's commands to its active view. The constructor maps each row of the command
 * table to a run handler and an enable handler, both of which look the view up when called. The
 * shared loading flag drives Stop Loading and Refresh, which are enabled in opposite states.
 */
#include "shell/TreeFrame.h"

#include "core/LoadingLists.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/StandardIds.h"
#include "shell/EDITreeView.h"
#include "shell/ExportTargets.h"
#include "shell/FrameCommandHelp.h"
#include "shell/FrameToolBar.h"
#include "shell/TreeFrameCommandTable.h"

IMPLEMENT_DYNCREATE(CTreeFrame, CMDIChildWnd)

CTreeFrame::CTreeFrame() {
    for (const TreeFrameCommand& command : kTreeFrameCommands) {
        MapCommand(command.id, [this, action = command.action] { DoAction(action); });
        MapUpdateCommandUI(
            command.id, [this, enabledBy = command.enabledBy](CCmdUI* ui) { OnUpdateAction(ui, enabledBy); });
    }
    MapCommand(kStopLoading, [this] { SetLoading(FALSE); });
    MapUpdateCommandUI(kStopLoading, [this](CCmdUI* ui) { ui->Enable(IsLoading()); });
    // Refresh reaches the view, which reads the current query's rows again.
    MapUpdateCommandUI(kRefresh, [this](CCmdUI* ui) { ui->Enable(!IsLoading()); });
}

int CTreeFrame::OnCreate(LPCREATESTRUCT create) {
    if (CMDIChildWnd::OnCreate(create) == -1 || !CreateFrameToolBar(*this, m_wndToolBar, kToolBarResource))
        return -1;
    return 0;
}

CTreeFrame::~CTreeFrame() {
    SetListLoading(this, false);
}

void CTreeFrame::SetLoading(BOOL loading) {
    *m_pLoading = loading ? 1 : 0;
    SetListLoading(this, loading != FALSE);
    // The flag is written before this message goes out, because the update handlers read it
    // through IsLoading().
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
}

CEDITreeView* CTreeFrame::GetTreeView() const {
    return dynamic_cast<CEDITreeView*>(GetActiveView());
}

void CTreeFrame::DoAction(int action) {
    if (CEDITreeView* view = GetTreeView())
        view->DoAction(action);
}

void CTreeFrame::OnUpdateAction(CCmdUI* ui, int enabledBy) {
    // Export To Other System runs action 15 but is enabled by 7, the code of the file export, so
    // the need for a second system is tested here.
    if (ui->m_nID == kExportToSystem && !HasOtherSystemToExportTo()) {
        ui->Enable(FALSE);
        return;
    }
    CEDITreeView* view = GetTreeView();
    ui->Enable(view != nullptr && view->IsNodeActionAllowed(enabledBy));
}

LRESULT CTreeFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMANDHELP)
        return HandleFrameCommandHelp(*this, lParam);
    // The base class handles the message first, so the view is told to resize only after the
    // frame's own processing.
    const LRESULT result = CMDIChildWnd::WindowProc(message, wParam, lParam);
    // The view lays its tree out over the frame's new size.
    if (message == WM_WINDOWPOSCHANGED)
        if (CView* view = GetActiveView())
            view->SendMessage(WM_SIZE);
    return result;
}
