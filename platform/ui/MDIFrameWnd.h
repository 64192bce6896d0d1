// CMDIFrameWnd: the main frame of a program with several document windows: its client area holds the MDI
// child frames and scrolls to a child that lies partly outside it. Commands go to the active child (its
// view, document and the child itself) before the main frame; the menu bar and accelerators are the active
// child's when it has them. Its Window menu lists the child windows (the first nine, then "More
// Windows..."), and Ctrl+F4, Ctrl+F6 and Ctrl+Shift+F6 close the active child and step through them.
#pragma once

#include "platform/ui/FrameWnd.h"

#include <vector>

class CMDIChildWnd;
class QMdiArea;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)

public:
    CMDIFrameWnd();

    // The active child frame, or nullptr.
    CMDIChildWnd* MDIGetActive() const;
    void MDIActivate(CWnd* child);
    // Activates the child after (or before) the active one, in the order they were opened.
    void MDINext(BOOL previous = FALSE);
    void MDICascade();
    void MDITile();
    // Lines the minimised children up along the bottom of the client area.
    void MDIIconArrange();
    // The area the child frames live in (nullptr before creation).
    QMdiArea* MDIClient() const;

    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    UINT TranslateAccelerator(WORD virtualKey, BYTE modifiers) const override;
    BOOL RouteInner(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    // Updates the menu's items and, for the Window menu, lists the child windows.
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) override;
    BOOL TranslateSystemKey(WORD virtualKey, BYTE modifiers) override;

protected:
    void CreateFrameWidget(CWnd* parent) override;
    CMenu* GetDisplayedMenu() const override;
    // The Window menu's list activates its window; "More Windows..." asks which one.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The shown child frames in the order they were opened.
    std::vector<CMDIChildWnd*> GetChildFrames() const;
    void ListChildWindows(CMenu& windowMenu) const;
    void OnMoreWindows();
};
