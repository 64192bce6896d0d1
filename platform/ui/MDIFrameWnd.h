// CMDIFrameWnd: the main frame of a program with several document windows: its client area holds the MDI
// child frames. Commands go to the active child (its view, document and the child itself) before the main
// frame; the menu bar and accelerators are the active child's when it has them.
#pragma once

#include "platform/ui/FrameWnd.h"

class CMDIChildWnd;
class QMdiArea;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)

public:
    CMDIFrameWnd();

    // The active child frame, or nullptr.
    CMDIChildWnd* MDIGetActive() const;
    void MDIActivate(CWnd* child);
    void MDICascade();
    void MDITile();
    // The area the child frames live in (nullptr before creation).
    QMdiArea* MDIClient() const;

    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    UINT TranslateAccelerator(WORD virtualKey, BYTE modifiers) const override;
    BOOL RouteInner(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

protected:
    void CreateFrameWidget(CWnd* parent) override;
    CMenu* GetDisplayedMenu() const override;
};
