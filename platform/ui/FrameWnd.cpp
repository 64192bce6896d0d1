#include "platform/ui/FrameWnd.h"

#include "platform/base/StringTable.h"
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/Document.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MainLoop.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuBarQt.h"
#include "platform/ui/RunningCommand.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/View.h"
#include "platform/ui/VirtualKey.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndQt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

namespace {
BYTE ModifierFlags(Qt::KeyboardModifiers modifiers) {
    BYTE flags = 0;
    if (modifiers & Qt::ShiftModifier)
        flags |= FSHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= FCONTROL;
    if (modifiers & Qt::AltModifier)
        flags |= FALT;
    return flags;
}

// Keys typed anywhere in a frame's window go through the frame's accelerators before the focused control
// sees them, as the class library's message loop translates them. Dialogs are windows of their own and
// keep their keys.
class AcceleratorFilter : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !object->isWidgetType())
            return false;
        auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromWidget(static_cast<QWidget*>(object)->window()));
        if (!frame)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const WORD virtualKey = VirtualKeyOfQtKey(key->key());
        if (virtualKey == 0)
            return false;
        const BYTE modifiers = ModifierFlags(key->modifiers());
        BOOL taken = FALSE;
        RunGuarded([&] { taken = frame->TranslateSystemKey(virtualKey, modifiers); });
        if (taken)
            return true;
        const UINT command = frame->TranslateAccelerator(virtualKey, modifiers);
        if (command == 0)
            return false;
        RunGuarded([&] { frame->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(command), 0), 0); });
        return true;
    }
};

void InstallAcceleratorFilter() {
    static AcceleratorFilter* filter = nullptr;
    if (!filter && qApp) {
        filter = new AcceleratorFilter;
        qApp->installEventFilter(filter);
    }
}

// Records whether an update enabled its command.
class EnabledProbe : public CCmdUI {
public:
    void Enable(BOOL on) override {
        enabled = on != FALSE;
        m_bEnableChanged = true;
    }
    void SetCheck(int) override {}
    bool enabled = true;
};

bool IsBarCommand(UINT id) {
    return id == ID_VIEW_TOOLBAR || id == ID_VIEW_STATUS_BAR;
}
} // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
    // The window may outlive a frame that does not delete itself; it goes now, without a second delete.
    m_bAutoDelete = FALSE;
    delete GetWidget();
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
}

BOOL CFrameWnd::DestroyWindow() {
    QWidget* widget = GetWidget();
    if (!widget || m_destroying)
        return FALSE;
    m_destroying = true;
    SendMessage(WM_DESTROY);
    widget->hide();
    QPointer<QWidget> doomed(widget);
    QMetaObject::invokeMethod(
        qApp, [doomed] { delete doomed.data(); }, Qt::QueuedConnection);
    return TRUE;
}

void CFrameWnd::CreateFrameWidget(CWnd* parent) {
    auto* window = new QMainWindow(parent ? parent->GetWidget() : nullptr);
    AttachWidget(window, false);
    SetDockHost(window);
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
    if (IsWindow())
        return FALSE;
    InstallAcceleratorFilter();
    m_nIDHelp = resourceId;
    CreateFrameWidget(parent);
    if (!IsWindow())
        return FALSE;
    ModifyStyle(0, style);
    const std::string title = LoadString(resourceId);
    m_strTitle = title.substr(0, title.find('\n'));
    LoadFrameResources(resourceId, context);
    CREATESTRUCT create{context, style};
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        // The window goes at once; a frame that deletes itself is gone when this returns.
        delete GetWidget();
        return FALSE;
    }
    DrawMenuBar();
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

void CFrameWnd::LoadFrameResources(UINT resourceId, CCreateContext*) {
    auto menu = std::make_unique<CMenu>();
    if (menu->LoadMenu(resourceId)) {
        m_ownMenu = std::move(menu);
        m_pMenu = m_ownMenu.get();
    }
    LoadAccelTable(resourceId);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT create) {
    return OnCreateClient(create, static_cast<CCreateContext*>(create->lpCreateParams)) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
    return !context || !context->m_pNewViewClass || CreateView(context) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
    if (!context || !context->m_pNewViewClass || !DockHost())
        return nullptr;
    std::unique_ptr<CObject> object(context->m_pNewViewClass->CreateObject());
    auto* view = dynamic_cast<CView*>(object.get());
    if (!view || !view->Create(this, id, context))
        return nullptr;
    object.release();
    m_views.emplace_back(view);
    DockHost()->setCentralWidget(view->GetWidget());
    return view;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL makeVisible) {
    if (!m_pViewActive && !m_views.empty())
        SetActiveView(static_cast<CView*>(m_views.front().get()));
    SendMessageToDescendants(WM_INITIALUPDATE);
    OnUpdateFrameTitle(TRUE);
    if (makeVisible)
        ActivateFrame();
}

void CFrameWnd::ActivateFrame(int cmdShow) {
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    if (cmdShow == SW_HIDE) {
        widget->hide();
        return;
    }
    if (cmdShow == SW_SHOWMAXIMIZED)
        widget->showMaximized();
    else if (cmdShow == SW_SHOWMINIMIZED)
        widget->showMinimized();
    else
        widget->show();
    widget->raise();
    widget->activateWindow();
    // Pop-ups the frame owns stay above it, also those shown before the frame itself (a splash window).
    for (QWidget* owned : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (owned->isWindow() && owned->isVisible())
            owned->raise();
}

void CFrameWnd::SetActiveView(CView* view) {
    CView* previous = m_pViewActive;
    m_pViewActive = view;
    if (previous && previous != view)
        previous->OnActivateView(FALSE, view, previous);
    if (view) {
        view->OnActivateView(TRUE, view, previous);
        view->SetFocus();
    }
}

CDocument* CFrameWnd::GetActiveDocument() {
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

CFrameWnd* ParentFrameOf(const CWnd& wnd) {
    QWidget* widget = wnd.GetWidget();
    for (QWidget* up = widget ? widget->parentWidget() : nullptr; up; up = up->parentWidget())
        if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromWidget(up)))
            return frame;
    return nullptr;
}

CFrameWnd* CFrameWnd::GetParentFrame() const {
    return ParentFrameOf(*this);
}

BOOL CFrameWnd::IsZoomed() const {
    return GetWidget() && GetWidget()->isMaximized();
}

BOOL CFrameWnd::IsIconic() const {
    return GetWidget() && GetWidget()->isMinimized();
}

BOOL CFrameWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const {
    QWidget* widget = GetWidget();
    if (!widget || !placement)
        return FALSE;
    *placement = WINDOWPLACEMENT();
    placement->showCmd = IsZoomed() ? SW_SHOWMAXIMIZED : IsIconic() ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
    placement->rcNormalPosition = m_normalRect;
    if (widget->isWindow()) {
        const QRect r = widget->normalGeometry();
        placement->rcNormalPosition = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    return TRUE;
}

UINT CFrameWnd::GetTrackedCommandId() const {
    if (m_nIDTracking != 0)
        return m_nIDTracking;
    CFrameWnd* outer = GetParentFrame();
    return outer && outer->GetActiveFrame() == this ? outer->GetTrackedCommandId() : 0;
}

CMenu* CFrameWnd::GetMenu() const {
    return m_pMenu;
}

void CFrameWnd::DrawMenuBar() {
    if (CFrameWnd* outer = GetParentFrame()) {
        outer->DrawMenuBar();
        return;
    }
    if (QMainWindow* host = DockHost())
        FillMenuBar(*host->menuBar(), GetDisplayedMenu(), *this);
}

BOOL CFrameWnd::LoadAccelTable(UINT resourceId) {
    m_hAccelTable = AcceleratorTemplates::Find(resourceId);
    return m_hAccelTable != nullptr;
}

UINT CFrameWnd::TranslateAccelerator(WORD virtualKey, BYTE modifiers) const {
    if (!m_hAccelTable)
        return 0;
    for (const ACCEL& entry : m_hAccelTable->entries) {
        const BYTE wanted = entry.fVirt & (FSHIFT | FCONTROL | FALT);
        const bool keyMatches =
            (entry.fVirt & FVIRTKEY) ? entry.key == virtualKey : entry.key == virtualKey && modifiers == 0;
        if (keyMatches && wanted == modifiers)
            return entry.cmd;
    }
    return 0;
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const {
    auto it = std::find_if(m_bars.begin(), m_bars.end(),
                           [id](CControlBar* bar) { return UINT(bar->GetDlgCtrlID()) == id; });
    return it == m_bars.end() ? nullptr : *it;
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL) {
    if (bar && bar->GetWidget())
        bar->GetWidget()->setVisible(show != FALSE);
}

void CFrameWnd::RecalcLayout() {
    if (QMainWindow* host = DockHost())
        host->updateGeometry();
}

void CFrameWnd::SetMessageText(const std::string& text) {
    CFrameWnd* top = this;
    while (CFrameWnd* outer = top->GetParentFrame())
        top = outer;
    if (auto* status = dynamic_cast<CStatusBar*>(top->GetControlBar(AFX_IDW_STATUS_BAR)))
        status->SetPaneText(0, text);
}

void CFrameWnd::SetMessageText(UINT id) {
    const std::string text = LoadString(id);
    SetMessageText(text.substr(0, text.find('\n')));
}

void CFrameWnd::OnUpdateFrameTitle(BOOL) {
    SetWindowText(m_strTitle);
}

void CFrameWnd::AddControlBar(CControlBar* bar) {
    m_bars.push_back(bar);
}

void CFrameWnd::RemoveControlBar(CControlBar* bar) {
    std::erase(m_bars, bar);
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
    return RouteInner(id, code, extra, handlerInfo) || RouteOuter(id, code, extra, handlerInfo);
}

BOOL CFrameWnd::RouteInner(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
    if (m_pViewActive && m_pViewActive->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    return RouteOwn(id, code, extra, handlerInfo);
}

BOOL CFrameWnd::RouteOwn(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
    if (CWnd::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    // The bar toggles serve the frame that has such a bar; others pass them on to the frame around them.
    CControlBar* bar = IsBarCommand(id) ? GetControlBar(id) : nullptr;
    if (!bar)
        return FALSE;
    if (code == CN_UPDATE_COMMAND_UI) {
        auto* ui = static_cast<CCmdUI*>(extra);
        ui->Enable(TRUE);
        ui->SetCheck(bar->GetWidget() && !bar->GetWidget()->isHidden());
    } else if (handlerInfo) {
        handlerInfo->found = true;
    } else if (code == CN_COMMAND) {
        ShowControlBar(bar, !bar->GetWidget() || bar->GetWidget()->isHidden(), FALSE);
        RecalcLayout();
    } else {
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::RouteOuter(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
    if (CFrameWnd* outer = GetParentFrame())
        return outer->RouteOwn(id, code, extra, handlerInfo) ||
               outer->RouteOuter(id, code, extra, handlerInfo);
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, code, extra, handlerInfo);
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL sysMenu) {
    if (!popup || sysMenu)
        return;
    for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
        const UINT id = popup->GetMenuItemID(i);
        // The window list's items belong to the MDI frame, which keeps them up to date itself.
        if (id == 0 || id == MENU_ITEM_NOT_FOUND || IsWindowListCommand(id))
            continue;
        CCmdUI ui;
        ui.m_nID = id;
        ui.m_nIndex = UINT(i);
        ui.m_pMenu = popup;
        ui.DoUpdate(this, TRUE);
        // An update may insert items before this one: go on after the item's new place.
        for (int j = i; j < popup->GetMenuItemCount(); ++j)
            if (popup->GetMenuItemID(j) == id) {
                i = j;
                break;
            }
    }
}

BOOL CFrameWnd::TranslateSystemKey(WORD, BYTE) {
    return FALSE;
}

void CFrameWnd::ApplyStyles() {}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
    case WM_WINDOWPOSCHANGED:
        // The normal rectangle follows every move and size change in the normal state.
        if (QWidget* widget = GetWidget(); widget && !IsZoomed() && !IsIconic()) {
            const QRect r = widget->geometry();
            m_normalRect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        }
        return CWnd::WindowProc(message, wParam, lParam);
    case WM_COMMAND: {
        // The menu item, button or key that gave the command stays while it runs.
        const RunningCommand running;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    case WM_INITMENUPOPUP: {
        // So does the popup about to show while its items are updated (an update may ask a question).
        const RunningCommand running;
        OnInitMenuPopup(reinterpret_cast<CMenu*>(wParam), UINT(LOWORD(DWORD(lParam))), HIWORD(DWORD(lParam)));
        return 0;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(DWORD(wParam));
    if (lParam == 0 && HIWORD(DWORD(wParam)) == CN_COMMAND) {
        // The command may have become disabled since its menu item or button was drawn.
        EnabledProbe probe;
        probe.m_nID = id;
        probe.DoUpdate(this, FALSE);
        if (!probe.enabled)
            return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CFrameWnd::OnClose() {
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // The save-all asks every modified document once; asking the active one here first would ask it
        // twice.
        if (!app->SaveAllModified())
            return;
        app->CloseAllDocuments(FALSE);
        DestroyWindow();
        return;
    }
    CDocument* document = GetActiveDocument();
    if (document && !document->CanCloseFrame(this))
        return;
    // Closing the last frame of a document closes the document, which takes its frames with it.
    if (document && document->m_bAutoDelete && document->CountFrames() == 1) {
        document->OnCloseDocument();
        return;
    }
    DestroyWindow();
}

void CFrameWnd::PostNcDestroy() {
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        // The program ends with its main window, unconditionally: quit() would first ask every other
        // top-level window to close, and one that keeps itself open (a status window) would keep the
        // program running without a main window. Without a running loop (a start that failed) there is
        // nothing to end, and the request would stay pending and end every later modal loop at once.
        if (IsMainLoopRunning())
            QCoreApplication::exit(0);
    }
    if (m_bAutoDelete)
        delete this;
}
