// The drag messages a drop target of the program sends the window under the drag, and the record each
// carries as lParam (wParam 0): the drag's data, the keys and buttons held (MK_*), the point in the window's
// client coordinates and the effects. The window answers by writing the effect it accepts into the record.
#pragma once

#include "platform/ui/OleDataObject.h"

inline constexpr UINT WM_DRAG_ENTER = WM_USER + 120;
inline constexpr UINT WM_DRAG_OVER = WM_USER + 121;
// The drop; its key state is the last one seen while the drag moved.
inline constexpr UINT WM_DRAG_DROP = WM_USER + 122;
// Asked before the drop: an effect of 0 left in the record refuses and ends the drop.
inline constexpr UINT WM_DRAG_DROPEX = WM_USER + 123;
// The drag left the window; lParam 0.
inline constexpr UINT WM_DRAG_LEAVE = WM_USER + 124;

struct DragEventInfo {
    COleDataObject* pDataObject = nullptr;
    DWORD dwKeyState = 0;
    LONG x = 0;
    LONG y = 0;
    // In: 0 for enter and over, the drop's effect, or the default effect of the extended drop. Out (enter,
    // over, extended drop): the effect the window accepts.
    DROPEFFECT dropEffect = DROPEFFECT_NONE;
    // The effects the source allows, for the extended drop; otherwise 0.
    DROPEFFECT dropList = DROPEFFECT_NONE;
};
