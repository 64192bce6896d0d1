/*
 * Connects the commands of the list window to its view and document. A command's action number
 * goes to the view, which stores the selection and calls the document, while the document decides
 * whether the command is enabled. A shared loading flag, set by the view around a fetch, switches
 * Properties, Refresh and Stop Loading.
 */
#include "shell/EDIListFrame.h"

#include "core/LoadingLists.h"
#include "editor/ListWindowView.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/View.h"
#include "shell/EDIListDoc.h"
#include "shell/ExportTargets.h"
#include "shell/FrameCommandHelp.h"
#include "shell/FrameToolBar.h"
#include "shell/ListFrameCommandTable.h"

IMPLEMENT_DYNCREATE(CEDIListFrame, CListFrame)

CEDIListFrame::CEDIListFrame() {
    for (const ListFrameCommand& command : kListFrameCommands) {
        // The action is copied into the handler, which runs long after the loop variable is gone.
        MapCommand(command.id, [this, action = command.action] { DoAction(action); });
        MapUpdateCommandUI(command.id,
                           [this, action = command.action](CCmdUI* ui) { OnUpdateAction(ui, action); });
    }
    // Properties and Refresh are the view's commands; the frame only keeps them off while a list loads.
    for (UINT id : {kProperties, kRefresh})
        MapUpdateCommandUI(id, [this](CCmdUI* ui) { ui->Enable(!IsLoading()); });
    MapCommand(kStopLoading, [this] { OnStopLoading(); });
    MapUpdateCommandUI(kStopLoading, [this](CCmdUI* ui) { ui->Enable(IsLoading()); });
}

int CEDIListFrame::OnCreate(LPCREATESTRUCT create) {
    if (CListFrame::OnCreate(create) == -1)
        return -1;
    // Returning -1 makes Windows give up creating the window.
    return CreateFrameToolBar(*this, m_wndToolBar, kToolBarResource) ? 0 : -1;
}

CEDIListFrame::~CEDIListFrame() {
    // Withdraws the frame's entry, so that a destroyed frame no longer counts as loading.
    SetListLoading(this, false);
}

void CEDIListFrame::SetLoading(int loading) {
    *m_pLoading = loading;
    SetListLoading(this, loading != 0);
    // The commands are updated at once instead of at the next idle time, which may not come during
    // a fetch. The flag is written first because the update handlers read it.
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
}

void CEDIListFrame::DoAction(int action) {
    if (GetActiveDocument() == nullptr)
        return;
    if (IListWindowView* view = ActiveListView())
        view->RunAction(action);
}

void CEDIListFrame::OnUpdateAction(CCmdUI* ui, int action) {
    if (ui->m_nID == kExportToSystem && !HasOtherSystemToExportTo()) {
        ui->Enable(FALSE);
        return;
    }
    auto* document = dynamic_cast<CEDIListDoc*>(GetActiveDocument());
    IListWindowView* view = ActiveListView();
    // Without a list view there is no selection, which leaves New as the only command that can be
    // enabled.
    ui->Enable(document != nullptr && document->CanDoAction(action, view != nullptr && view->HasSelection()));
}

LRESULT CEDIListFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMANDHELP)
        return HandleFrameCommandHelp(*this, lParam, kLastCommandWithoutMenuHelp);
    const LRESULT result = CListFrame::WindowProc(message, wParam, lParam);
    // The view lays its tabs and grids out over the frame's new size.
    if (message == WM_WINDOWPOSCHANGED)
        if (CView* view = GetActiveView())
            view->SendMessage(WM_SIZE);
    return result;
}
