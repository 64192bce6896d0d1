/*
 * Carries OLE drag events to the tree windows as synchronous messages and hands their answers
 * back. OnDragEnter records the window as the drag's target in the shared drag state, where the
 * drop source looks for it, and a leave, a drop or a refusal clears it. Enter and over also store
 * the key state, because the drop calls do not receive one. A drop runs in two steps: OnDropEx
 * asks the window, and OnDrop delivers the data only if the window agreed.
 */
#include "editor/DocDefDropTarget.h"

#include "editor/AppDragState.h"
#include "editor/DragEventInfo.h"
#include "platform/ui/Wnd.h"

namespace {
// The application's drag state when the drag is one the program takes, else nullptr.
IAppDragState* TakingState(const COleDataObject* dataObject) {
    // Without a drag state the format stays 0, so the one test below also covers a null state.
    IAppDragState* state = GetAppDragState();
    const UINT format = state ? state->GetClipboardFormat() : 0;
    return format != 0 && dataObject && dataObject->IsDataAvailable(format) ? state : nullptr;
}
} // namespace

DROPEFFECT CDocDefDropTarget::Relay(CWnd* wnd, UINT message, COleDataObject* dataObject, DWORD keyState,
                                    CPoint point, DROPEFFECT effect, DROPEFFECT dropList) {
    DragEventInfo info;
    info.pDataObject = dataObject;
    info.dwKeyState = keyState;
    info.x = point.x;
    info.y = point.y;
    info.dropEffect = effect;
    info.dropList = dropList;
    // SendMessage returns only after the window has handled the message, so the record can live on
    // the stack. If the window leaves dropEffect alone, the effect passed in is the answer.
    wnd->SendMessage(message, 0, reinterpret_cast<LPARAM>(&info));
    return info.dropEffect;
}

DROPEFFECT CDocDefDropTarget::OnDragEnter(CWnd* wnd, COleDataObject* dataObject, DWORD keyState,
                                          CPoint point) {
    IAppDragState* state = TakingState(dataObject);
    if (!state)
        return DROPEFFECT_NONE;
    m_dwKeyState = keyState;
    state->SetDragTarget(wnd);
    // Starting from DROPEFFECT_NONE means that a window which writes no effect refuses the drag.
    return Relay(wnd, WM_DRAG_ENTER, dataObject, keyState, point, DROPEFFECT_NONE, DROPEFFECT_NONE);
}

DROPEFFECT CDocDefDropTarget::OnDragOver(CWnd* wnd, COleDataObject* dataObject, DWORD keyState,
                                         CPoint point) {
    if (!TakingState(dataObject))
        return DROPEFFECT_NONE;
    m_dwKeyState = keyState;
    return Relay(wnd, WM_DRAG_OVER, dataObject, keyState, point, DROPEFFECT_NONE, DROPEFFECT_NONE);
}

DROPEFFECT CDocDefDropTarget::OnDropEx(CWnd* wnd, COleDataObject* dataObject, DROPEFFECT dropDefault,
                                       DROPEFFECT dropList, CPoint point) {
    IAppDragState* state = TakingState(dataObject);
    if (!state)
        return DROPEFFECT_NONE;
    // The framework takes -1 to mean that OnDropEx did not handle the drop and goes on to call
    // OnDrop, which sends WM_DRAG_DROP. Any other value would end the drop here.
    if (Relay(wnd, WM_DRAG_DROPEX, dataObject, m_dwKeyState, point, dropDefault, dropList) != DROPEFFECT_NONE)
        return DROPEFFECT(-1);
    // A refused drop ends the drag here as a drop does: no window stays the drag's target.
    state->SetDragTarget(nullptr);
    return DROPEFFECT_NONE;
}

BOOL CDocDefDropTarget::OnDrop(CWnd* wnd, COleDataObject* dataObject, DROPEFFECT dropEffect, CPoint point) {
    IAppDragState* state = TakingState(dataObject);
    if (!state)
        return FALSE;
    // The effect written back is not used: by now the window has accepted in OnDropEx. The target
    // is cleared only afterwards, so it is still recorded while the window handles the drop.
    Relay(wnd, WM_DRAG_DROP, dataObject, m_dwKeyState, point, dropEffect, DROPEFFECT_NONE);
    state->SetDragTarget(nullptr);
    return TRUE;
}

void CDocDefDropTarget::OnDragLeave(CWnd* wnd) {
    // Only the window that took the drag at its enter hears that it left.
    IAppDragState* state = GetAppDragState();
    if (!state || state->GetClipboardFormat() == 0 || state->GetDragTarget() != wnd)
        return;
    wnd->SendMessage(WM_DRAG_LEAVE, 0, 0);
    state->SetDragTarget(nullptr);
}
