#include "platform/ui/MDIFrameWnd.h"

#include "platform/ui/MDIChildWnd.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

CMDIFrameWnd::CMDIFrameWnd() {
    MapCommand(ID_WINDOW_CASCADE, [this] { MDICascade(); });
    MapCommand(ID_WINDOW_TILE_HORZ, [this] { MDITile(); });
    MapCommand(ID_WINDOW_TILE_VERT, [this] { MDITile(); });
    MapCommand(ID_WINDOW_ARRANGE, [this] { MDITile(); });
}

void CMDIFrameWnd::CreateFrameWidget(CWnd* parent) {
    CFrameWnd::CreateFrameWidget(parent);
    QMainWindow* host = DockHost();
    auto* area = new QMdiArea(host);
    host->setCentralWidget(area);
    // The menu bar follows the active child.
    QObject::connect(area, &QMdiArea::subWindowActivated, host, [this] { DrawMenuBar(); });
}

QMdiArea* CMDIFrameWnd::MDIClient() const {
    QMainWindow* host = DockHost();
    return host ? qobject_cast<QMdiArea*>(host->centralWidget()) : nullptr;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
    QMdiArea* area = MDIClient();
    QMdiSubWindow* current = area ? area->currentSubWindow() : nullptr;
    return current ? dynamic_cast<CMDIChildWnd*>(CWnd::FromWidget(current)) : nullptr;
}

void CMDIFrameWnd::MDIActivate(CWnd* child) {
    QMdiArea* area = MDIClient();
    if (auto* sub = child ? qobject_cast<QMdiSubWindow*>(child->GetWidget()) : nullptr; area && sub)
        area->setActiveSubWindow(sub);
}

void CMDIFrameWnd::MDICascade() {
    if (QMdiArea* area = MDIClient())
        area->cascadeSubWindows();
}

void CMDIFrameWnd::MDITile() {
    if (QMdiArea* area = MDIClient())
        area->tileSubWindows();
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument() {
    CMDIChildWnd* child = MDIGetActive();
    return child ? child->GetActiveDocument() : CFrameWnd::GetActiveDocument();
}

UINT CMDIFrameWnd::TranslateAccelerator(WORD virtualKey, BYTE modifiers) const {
    CMDIChildWnd* child = MDIGetActive();
    const UINT command = child ? child->TranslateAccelerator(virtualKey, modifiers) : 0;
    return command ? command : CFrameWnd::TranslateAccelerator(virtualKey, modifiers);
}

BOOL CMDIFrameWnd::RouteInner(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
    CMDIChildWnd* child = MDIGetActive();
    return (child && child->RouteInner(id, code, extra, handlerInfo)) ||
           CFrameWnd::RouteInner(id, code, extra, handlerInfo);
}

CMenu* CMDIFrameWnd::GetDisplayedMenu() const {
    CMDIChildWnd* child = MDIGetActive();
    CMenu* childMenu = child ? child->GetMenu() : nullptr;
    return childMenu ? childMenu : GetMenu();
}
