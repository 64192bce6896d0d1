// CDocDefDropTarget: the drop target of the program's trees. It turns each drag event into a drag message
// (DragEventInfo.h) to the window under the drag and answers with the effect the window wrote back. A drag
// the program does not take (its clipboard format unregistered, or data that does not carry the format from
// this process) is refused and no message is sent.
#pragma once

#include "platform/ui/OleDropTarget.h"

class CDocDefDropTarget : public COleDropTarget {
public:
    DROPEFFECT OnDragEnter(CWnd* wnd, COleDataObject* dataObject, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* wnd, COleDataObject* dataObject, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDropEx(CWnd* wnd, COleDataObject* dataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                        CPoint point) override;
    BOOL OnDrop(CWnd* wnd, COleDataObject* dataObject, DROPEFFECT dropEffect, CPoint point) override;
    void OnDragLeave(CWnd* wnd) override;

private:
    // Sends one drag message with its record; the effect the window left in it.
    static DROPEFFECT Relay(CWnd* wnd, UINT message, COleDataObject* dataObject, DWORD keyState, CPoint point,
                            DROPEFFECT effect, DROPEFFECT dropList);

    // The key state of the last enter or over: a drop reports it.
    DWORD m_dwKeyState = 0;
};
