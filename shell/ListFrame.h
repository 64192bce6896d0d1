// CListFrame: the base of every list window's MDI child frame. While it exists it is registered with the
// application state, so object notices reach it; it hands record and lock notices to its document and
// takes a system's new colour when that system is the one it shows.
#pragma once

#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/ToolBar.h"

class IListWindowView;
struct ObjectNotice;

class CListFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CListFrame)

public:
    CListFrame();
    ~CListFrame() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    IListWindowView* ActiveListView() const;

    CToolBar m_wndToolBar;

private:
    void OnObjectNotice(ObjectNotice* notice);
};
