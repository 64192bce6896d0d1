// CEditFrame: the base of the object editors' frames. It is registered with the application state while
// it exists, keeps its last normal rectangle for the editor's saved window state, and sends Cut, Copy and
// Paste to the edit control that has the focus.
#pragma once

#include "editor/EditorFrameRect.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/ToolBar.h"

class CCmdUI;

class CEditFrame : public CMDIChildWnd, public IEditorFrameRect {
    DECLARE_DYNCREATE(CEditFrame)

public:
    CEditFrame();
    ~CEditFrame() override;

    // The last rectangle in normal state, in the MDI client's coordinates; taken from the window placement
    // first while the frame is maximised or minimised.
    CRect GetNormalRect() override;
    // Takes the frame's window rectangle as the normal rectangle.
    void StoreWindowRect() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnClose() override;

    CToolBar m_wndToolBar;

private:
    void TakePlacementRect();
    void OnUpdateCutCopy(CCmdUI* ui);
    void OnUpdatePaste(CCmdUI* ui);

    CRect m_rectRestored;
};
