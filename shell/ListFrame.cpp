/*
 * Takes object notices that arrive as window messages and applies them to the active view and
 * document. WindowProc picks the notice message out, OnObjectNotice goes on only with a list
 * document and a list view, and then either repaints in the sender's new colour or lets the
 * document deal with the change. The constructor's registration lasts until the destructor
 * withdraws it.
 */
#include "shell/ListFrame.h"

#include "editor/ListWindowView.h"
#include "platform/ui/View.h"
#include "services/ObjectNotice.h"
#include "services/ObjectStateRegistry.h"
#include "shell/AppState.h"
#include "shell/ListDoc.h"
#include "shell/PreferencesDlg.h"
#include "shell/SystemEditDlg.h"

IMPLEMENT_DYNCREATE(CListFrame, CMDIChildWnd)

namespace {
// The colour a system's settings dialog has just given the system.
bool TakeSenderColor(const CObject* sender, COLORREF& color) {
    if (const auto* preferences = dynamic_cast<const CPreferencesDlg*>(sender)) {
        color = preferences->GetColor();
        return true;
    }
    if (const auto* system = dynamic_cast<const CSystemEditDlg*>(sender)) {
        color = system->m_color;
        return true;
    }
    return false;
}
} // namespace

CListFrame::CListFrame() {
    if (IObjectStateRegistry* registry = GetObjectStateRegistry())
        registry->RegisterObject(this, CAppState::kindListFrame, "");
}

CListFrame::~CListFrame() {
    if (IObjectStateRegistry* registry = GetObjectStateRegistry())
        registry->UnregisterObject(this);
}

IListWindowView* CListFrame::ActiveListView() const {
    return dynamic_cast<IListWindowView*>(GetActiveView());
}

LRESULT CListFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kObjectNoticeMessage) {
        // lParam carries the notice's address. The message stops here and does not reach the base
        // class.
        OnObjectNotice(reinterpret_cast<ObjectNotice*>(lParam));
        return 1;
    }
    return CMDIChildWnd::WindowProc(message, wParam, lParam);
}

void CListFrame::OnObjectNotice(ObjectNotice* notice) {
    auto* document = dynamic_cast<CListDoc*>(GetActiveDocument());
    IListWindowView* view = ActiveListView();
    if (notice == nullptr || document == nullptr || view == nullptr)
        return;
    if (notice->kind == ObjectNotice::systemDisplayChanged) {
        COLORREF color = 0;
        // The colour is taken only when the notice is about this document's system and the sender
        // is one of the two dialogs known above; otherwise the background stays.
        if (notice->data != document->GetSystem() || !TakeSenderColor(notice->sender, color))
            return;
        view->SetBkColor(color);
        Invalidate(TRUE);
        UpdateWindow();
    } else if (notice->kind == ObjectNotice::lockChanged || notice->kind == ObjectNotice::recordChanged) {
        document->OnObjectNotify(notice, view);
    }
}
