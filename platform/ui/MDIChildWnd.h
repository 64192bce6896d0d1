// CMDIChildWnd: a document window inside the main frame's client area, with its own tool bars and view.
// It uses its template's shared menu and accelerator table, which the main frame shows while it is active.
#pragma once

#include "platform/ui/FrameWnd.h"

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)

public:
    // `parent` is the MDI main frame (the application's main window when nullptr); FALSE without one.
    BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* parent = nullptr, CCreateContext* context = nullptr) override;
    // A child made without a document template: the caption given, no menu of its own (the main frame's
    // shows while it is active), at the place the main frame gives new children. FALSE without an MDI main
    // frame.
    BOOL Create(const char* className, const std::string& windowName, DWORD style,
                CMDIFrameWnd* parent = nullptr);
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();
    // A window shown for the first time while the active one is maximised opens maximised, as its siblings
    // are shown.
    void ActivateFrame(int cmdShow = -1) override;
    // The window that was active before this one becomes active again when this one goes.
    BOOL DestroyWindow() override;
    // The title is the document's.
    void OnUpdateFrameTitle(BOOL addToTitle) override;

protected:
    void CreateFrameWidget(CWnd* parent) override;
    void LoadFrameResources(UINT resourceId, CCreateContext* context) override;
};
