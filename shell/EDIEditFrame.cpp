/*
 * Connects the editor window's commands and notices to whichever editor view is active. The
 * constructor maps a table of commands to view methods, and WindowProc passes object notices to
 * OnObjectNotice, which recolours the view or informs its pages. Without an active editor view,
 * both do nothing.
 */
#include "shell/EDIEditFrame.h"

#include "platform/ui/CmdUI.h"
#include "platform/ui/View.h"
#include "services/ObjectNotice.h"
#include "shell/EditorCommandTable.h"
#include "shell/FrameCommandHelp.h"
#include "shell/FrameToolBar.h"
#include "shell/PreferencesDlg.h"

// Registers the class by name, which is how the "CEDIEditFrame" entry of the document template
// table is resolved.
IMPLEMENT_DYNCREATE(CEDIEditFrame, CEditFrame)

CEDIEditFrame::CEDIEditFrame() {
    for (const EditorCommand& command : kEditorCommands) {
        // The view is looked up when the command arrives, not when it is mapped, so one mapping
        // serves successive views. The method pointer is copied into the lambda.
        MapCommand(command.id, [this, run = command.run] {
            if (IEditorView* view = ActiveEditorView())
                (view->*run)();
        });
        MapUpdateCommandUI(command.id, [this, update = command.update](CCmdUI* ui) {
            if (IEditorView* view = ActiveEditorView())
                (view->*update)(ui);
        });
    }
}

int CEDIEditFrame::OnCreate(LPCREATESTRUCT create) {
    if (CEditFrame::OnCreate(create) == -1)
        return -1;
    return CreateFrameToolBar(*this, m_wndToolBar, kToolBarResource) ? 0 : -1;
}

IEditorView* CEDIEditFrame::ActiveEditorView() const {
    return dynamic_cast<IEditorView*>(GetActiveView());
}

LRESULT CEDIEditFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kObjectNoticeMessage) {
        // The base class handles the notice first; its result is dropped and the sender gets TRUE.
        CEditFrame::WindowProc(message, wParam, lParam);
        OnObjectNotice(reinterpret_cast<const ObjectNotice*>(lParam));
        return TRUE;
    }
    if (message == WM_COMMANDHELP)
        return HandleFrameCommandHelp(*this, lParam);
    return CEditFrame::WindowProc(message, wParam, lParam);
}

void CEDIEditFrame::OnObjectNotice(const ObjectNotice* notice) {
    IEditorView* view = ActiveEditorView();
    if (notice == nullptr || view == nullptr || GetActiveDocument() == nullptr)
        return;
    if (notice->kind == ObjectNotice::systemDisplayChanged) {
        const auto* settings = dynamic_cast<const CPreferencesDlg*>(notice->sender);
        // A colour change counts only when it comes from the preferences dialog and concerns the
        // system edited here; windows on other systems keep their colour.
        if (settings == nullptr || notice->data != view->GetEditedSystem())
            return;
        view->SetBkColor(settings->GetColor());
        Invalidate(TRUE);
        UpdateWindow();
    } else if (notice->kind == ObjectNotice::recordChanged) {
        view->NotifyPages(const_cast<ObjectNotice*>(notice));
    }
}
