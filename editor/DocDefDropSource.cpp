/*
 * Keeps the drag image in step with the drag target recorded in the application's drag state. The
 * drop target sets and clears that window, and each feedback call here compares it with the hidden
 * flag. The image is then shown, moved or hidden to match.
 */
#include "editor/DocDefDropSource.h"

#include "editor/AppDragState.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Wnd.h"

SCODE CDocDefDropSource::GiveFeedback(DROPEFFECT) {
    IAppDragState* state = GetAppDragState();
    if (!state || state->GetClipboardFormat() == 0)
        return S_OK;
    CPoint cursor;
    // Screen coordinates suit both the window rectangle below and the image list calls, which work
    // relative to the whole screen when given no window.
    GetCursorPos(&cursor);
    const bool hasImage = state->GetDragImageList() != nullptr;
    if (CWnd* target = state->GetDragTarget()) {
        CRect area;
        target->GetWindowRect(&area);
        // Testing the hidden flag makes DragEnter run once per showing, paired with the one
        // DragLeave below. The flag changes even when there is no image.
        if (area.PtInRect(cursor) && state->IsDragImageHidden()) {
            state->SetDragImageHidden(FALSE);
            if (hasImage)
                CImageList::DragEnter(nullptr, cursor);
        }
        if (hasImage)
            CImageList::DragMove(cursor);
    } else if (!state->IsDragImageHidden()) {
        state->SetDragImageHidden(TRUE);
        if (hasImage)
            CImageList::DragLeave(nullptr);
    }
    return DRAGDROP_S_USEDEFAULTCURSORS;
}
