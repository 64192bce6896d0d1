/*
 * Sends Cut, Copy and Paste to whichever window has the focus and keeps the frame's restored
 * rectangle current for the code that saves it. The constructor registers the frame and maps the
 * commands, and the destructor unregisters it. Position changes seen by WindowProc refresh the
 * rectangle through TakePlacementRect, as does closing, so GetNormalRect asks the window again
 * only while the frame is maximised or minimised.
 */
#include "shell/EditFrame.h"

#include "platform/ui/CmdUI.h"
#include "platform/ui/Edit.h"
#include "platform/ui/WindowStyles.h"
#include "services/ObjectNotice.h"
#include "services/ObjectStateRegistry.h"
#include "shell/AppState.h"

IMPLEMENT_DYNCREATE(CEditFrame, CMDIChildWnd)

namespace {
constexpr UINT kCut = 57635;
constexpr UINT kCopy = 57634;
constexpr UINT kPaste = 57637;

// The focused window when it is an edit control, else nullptr.
CEdit* FocusedEdit() {
    return dynamic_cast<CEdit*>(CWnd::GetFocus());
}
} // namespace

CEditFrame::CEditFrame() {
    if (IObjectStateRegistry* registry = GetObjectStateRegistry())
        registry->RegisterObject(this, CAppState::kindEditorFrame, "");
    MapCommand(kCut, [] {
        if (CWnd* focus = CWnd::GetFocus())
            focus->SendMessage(WM_CUT);
    });
    MapCommand(kCopy, [] {
        if (CWnd* focus = CWnd::GetFocus())
            focus->SendMessage(WM_COPY);
    });
    MapCommand(kPaste, [] {
        if (CWnd* focus = CWnd::GetFocus())
            focus->SendMessage(WM_PASTE);
    });
    MapUpdateCommandUI(kCut, [this](CCmdUI* ui) { OnUpdateCutCopy(ui); });
    MapUpdateCommandUI(kCopy, [this](CCmdUI* ui) { OnUpdateCutCopy(ui); });
    MapUpdateCommandUI(kPaste, [this](CCmdUI* ui) { OnUpdatePaste(ui); });
}

CEditFrame::~CEditFrame() {
    if (IObjectStateRegistry* registry = GetObjectStateRegistry())
        registry->UnregisterObject(this);
}

CRect CEditFrame::GetNormalRect() {
    if (IsZoomed() || IsIconic())
        TakePlacementRect();
    return m_rectRestored;
}

void CEditFrame::StoreWindowRect() {
    // In normal state the placement's rectangle is the window's own, already in the MDI client's
    // coordinates.
    TakePlacementRect();
}

void CEditFrame::TakePlacementRect() {
    WINDOWPLACEMENT placement;
    if (GetWindowPlacement(&placement))
        m_rectRestored = placement.rcNormalPosition;
}

LRESULT CEditFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kObjectNoticeMessage)
        return TRUE;
    const LRESULT result = CMDIChildWnd::WindowProc(message, wParam, lParam);
    // The placement is read after the base class has handled the move, and only if the window
    // still exists by then.
    if (message == WM_WINDOWPOSCHANGED && IsWindow())
        TakePlacementRect();
    return result;
}

void CEditFrame::OnClose() {
    StoreWindowRect();
    CMDIChildWnd::OnClose();
}

void CEditFrame::OnUpdateCutCopy(CCmdUI* ui) {
    int start = 0;
    int end = 0;
    CEdit* edit = FocusedEdit();
    if (edit)
        edit->GetSel(start, end);
    // A bare caret has start equal to end, say 5 and 5, and leaves nothing to cut or copy.
    ui->Enable(edit != nullptr && start != end);
}

void CEditFrame::OnUpdatePaste(CCmdUI* ui) {
    std::string text;
    CEdit* edit = FocusedEdit();
    // The clipboard text is fetched just to learn whether there is any, then dropped. The test
    // comes last, so the clipboard is read only when a writable edit has the focus.
    ui->Enable(edit != nullptr && (edit->GetStyle() & ES_READONLY) == 0 && CEdit::GetClipboardText(text));
}
