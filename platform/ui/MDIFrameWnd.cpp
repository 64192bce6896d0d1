/*
 * Runs a main frame whose child windows live in a QMdiArea, the central widget of the frame's main
 * window. MDIClient reads that area back, and MDIGetActive finds the current child in it.
 * Commands, accelerators and the displayed menu go to the active child first and fall back to the
 * frame. GetChildFrames sets the order of the window list, so that the number of a menu entry
 * leads back to its child.
 */
#include "platform/ui/MDIFrameWnd.h"

#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/SelectWindowDialog.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

CMDIFrameWnd::CMDIFrameWnd() {
    MapCommand(ID_WINDOW_CASCADE, [this] { MDICascade(); });
    MapCommand(ID_WINDOW_TILE_HORZ, [this] { MDITile(); });
    MapCommand(ID_WINDOW_TILE_VERT, [this] { MDITile(); });
    MapCommand(ID_WINDOW_ARRANGE, [this] { MDIIconArrange(); });
}

namespace {
// The Window menu is the popup that holds the window arranging commands.
bool IsWindowMenu(const CMenu& menu) {
    for (UINT id : {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE})
        if (menu.GetMenuState(id, MF_BYCOMMAND) != MENU_ITEM_NOT_FOUND)
            return true;
    return false;
}

QMdiSubWindow* SubWindowOf(const CWnd* child) {
    return child ? qobject_cast<QMdiSubWindow*>(child->GetWidget()) : nullptr;
}
} // namespace

void CMDIFrameWnd::CreateFrameWidget(CWnd* parent) {
    // The base call comes first, because the area takes the window that DockHost returns as its
    // parent.
    CFrameWnd::CreateFrameWidget(parent);
    QMainWindow* host = DockHost();
    auto* area = new QMdiArea(host);
    // A child that lies partly outside the area can be scrolled to, its close box with it.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    host->setCentralWidget(area);
    // The menu bar follows the active child.
    QObject::connect(area, &QMdiArea::subWindowActivated, host, [this] { DrawMenuBar(); });
}

QMdiArea* CMDIFrameWnd::MDIClient() const {
    QMainWindow* host = DockHost();
    return host ? qobject_cast<QMdiArea*>(host->centralWidget()) : nullptr;
}

// currentSubWindow still gives the child while another top-level window, such as a dialog, is
// active; activeSubWindow would then give none.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
    QMdiArea* area = MDIClient();
    QMdiSubWindow* current = area ? area->currentSubWindow() : nullptr;
    return current ? dynamic_cast<CMDIChildWnd*>(CWnd::FromWidget(current)) : nullptr;
}

void CMDIFrameWnd::MDIActivate(CWnd* child) {
    QMdiArea* area = MDIClient();
    if (QMdiSubWindow* sub = SubWindowOf(child); area && sub)
        area->setActiveSubWindow(sub);
}

void CMDIFrameWnd::MDINext(BOOL previous) {
    if (QMdiArea* area = MDIClient())
        previous ? area->activatePreviousSubWindow() : area->activateNextSubWindow();
}

void CMDIFrameWnd::MDICascade() {
    if (QMdiArea* area = MDIClient())
        area->cascadeSubWindows();
}

void CMDIFrameWnd::MDITile() {
    if (QMdiArea* area = MDIClient())
        area->tileSubWindows();
}

// Lines up minimised children from the bottom left and starts a new row above when the width is
// used up. In an area 500 wide and 400 high, three of 200 by 30 go to (0, 370), (200, 370) and (0,
// 340).
void CMDIFrameWnd::MDIIconArrange() {
    QMdiArea* area = MDIClient();
    if (!area)
        return;
    const QSize room = area->viewport()->size();
    int left = 0;
    int bottom = room.height();
    int rowHeight = 0;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized() || sub->isHidden())
            continue;
        const QSize size = sub->size();
        if (left > 0 && left + size.width() > room.width()) {
            left = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        sub->move(left, bottom - size.height());
        left += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
}

// Creation order keeps the numbering steady while the user switches between windows. Hidden
// children are left out, minimised ones kept.
std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFrames() const {
    std::vector<CMDIChildWnd*> children;
    if (QMdiArea* area = MDIClient())
        for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
            if (auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromWidget(sub)); child && !sub->isHidden())
                children.push_back(child);
    return children;
}

void CMDIFrameWnd::OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) {
    CFrameWnd::OnInitMenuPopup(popup, index, sysMenu);
    if (popup && !sysMenu && IsWindowMenu(*popup))
        ListChildWindows(*popup);
}

void CMDIFrameWnd::ListChildWindows(CMenu& windowMenu) const {
    // The list of the last showing goes, with the separator before it.
    for (int i = windowMenu.GetMenuItemCount() - 1; i >= 0; --i) {
        if (!IsWindowListCommand(windowMenu.GetMenuItemID(i)))
            continue;
        // Going backwards, a removal shifts only entries already looked at. With Cascade, a
        // separator, 1 and 2, entry 2 goes first, then entry 1, and only then is the entry before
        // it the separator, which goes too.
        windowMenu.RemoveMenu(UINT(i), MF_BYPOSITION);
        if (i > 0 && windowMenu.GetMenuItemID(i - 1) == 0 &&
            (windowMenu.GetMenuState(UINT(i - 1), MF_BYPOSITION) & MF_SEPARATOR))
            windowMenu.RemoveMenu(UINT(i - 1), MF_BYPOSITION);
    }
    const std::vector<CMDIChildWnd*> children = GetChildFrames();
    if (children.empty())
        return;
    windowMenu.AppendMenu(MF_SEPARATOR);
    // Entry i carries the command AFX_IDM_FIRST_MDICHILD + i, which OnCommand turns back into an
    // index. The first child's text starts with "&1", which makes the digit its access key.
    const CMDIChildWnd* active = MDIGetActive();
    for (std::size_t i = 0; i < children.size() && i < kMdiWindowListLength; ++i)
        windowMenu.AppendMenu(MF_STRING | (children[i] == active ? MF_CHECKED : 0),
                              AFX_IDM_FIRST_MDICHILD + UINT(i),
                              "&" + std::to_string(i + 1) + " " + children[i]->GetWindowText());
    if (children.size() > kMdiWindowListLength)
        windowMenu.AppendMenu(MF_STRING, AFX_IDM_FIRST_MDICHILD + kMdiWindowListLength, "&More Windows...");
}

void CMDIFrameWnd::OnMoreWindows() {
    const std::vector<CMDIChildWnd*> children = GetChildFrames();
    std::vector<std::string> titles;
    int current = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        titles.push_back(children[i]->GetWindowText());
        if (children[i] == MDIGetActive())
            current = int(i);
    }
    CSelectWindowDialog dialog(std::move(titles), current, this);
    if (dialog.DoModal() != IDOK)
        return;
    // The window may have gone while the question was up.
    const std::vector<CMDIChildWnd*> now = GetChildFrames();
    // The selection is an index into children, the list the dialog showed, not into now. The
    // pointer is only compared until it is found in now, because a child destroyed meanwhile must
    // not be called; one hidden meanwhile is passed over too.
    const int chosen = dialog.GetSelection();
    if (chosen >= 0 && std::size_t(chosen) < children.size() &&
        std::find(now.begin(), now.end(), children[std::size_t(chosen)]) != now.end())
        children[std::size_t(chosen)]->MDIActivate();
}

BOOL CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(DWORD(wParam));
    if (!IsWindowListCommand(id))
        return CFrameWnd::OnCommand(wParam, lParam);
    // This id follows those of the listed children and has to be tested first: taken as an index,
    // it would activate the next child instead of opening the dialog.
    if (id == AFX_IDM_FIRST_MDICHILD + kMdiWindowListLength) {
        OnMoreWindows();
        return TRUE;
    }
    // The children are read afresh, so a number beyond those left activates nothing, yet the
    // command still counts as handled.
    const std::vector<CMDIChildWnd*> children = GetChildFrames();
    if (const std::size_t index = id - AFX_IDM_FIRST_MDICHILD; index < children.size())
        children[index]->MDIActivate();
    return TRUE;
}

// Ctrl+F4 closes the active child, Ctrl+F6 goes to the next one and Ctrl+Shift+F6 to the previous.
// With Alt held or no child active, the key is not taken.
BOOL CMDIFrameWnd::TranslateSystemKey(WORD virtualKey, BYTE modifiers) {
    CMDIChildWnd* active = MDIGetActive();
    if (!active || !(modifiers & FCONTROL) || (modifiers & FALT))
        return FALSE;
    if (virtualKey == VK_F4 && !(modifiers & FSHIFT)) {
        active->SendMessage(WM_CLOSE);
        return TRUE;
    }
    if (virtualKey == VK_F6) {
        MDINext(modifiers & FSHIFT);
        return TRUE;
    }
    return FALSE;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

// The frame's own document counts only when no child is active; an active child's answer stands
// even when it is null.
CDocument* CMDIFrameWnd::GetActiveDocument() {
    CMDIChildWnd* child = MDIGetActive();
    return child ? child->GetActiveDocument() : CFrameWnd::GetActiveDocument();
}

// 0 means no command, so a key that the child does not translate is tried on the frame.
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

// An active child without a menu of its own leaves the frame's menu on show.
CMenu* CMDIFrameWnd::GetDisplayedMenu() const {
    CMDIChildWnd* child = MDIGetActive();
    CMenu* childMenu = child ? child->GetMenu() : nullptr;
    return childMenu ? childMenu : GetMenu();
}
