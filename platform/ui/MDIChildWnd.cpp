#include "platform/ui/MDIChildWnd.h"

#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndQt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QStyle>

#include <algorithm>

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

namespace {
// The child frame's window: closing it asks the frame (WM_CLOSE), which decides and destroys it.
class ChildFrameWidget : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;

protected:
    // Moves, size changes and maximising or minimising tell the frame (WM_WINDOWPOSCHANGED).
    void moveEvent(QMoveEvent* event) override {
        QMdiSubWindow::moveEvent(event);
        Changed();
    }
    void resizeEvent(QResizeEvent* event) override {
        QMdiSubWindow::resizeEvent(event);
        Changed();
    }
    void changeEvent(QEvent* event) override {
        QMdiSubWindow::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange)
            Changed();
    }
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (CWnd* frame = CWnd::FromWidget(this))
            RunGuarded([&] { frame->SendMessage(WM_CLOSE); });
    }

private:
    void Changed() {
        if (CWnd* frame = CWnd::FromWidget(this))
            RunGuarded([&] { frame->SendMessage(WM_WINDOWPOSCHANGED); });
    }
};
// A new child goes where the window system cascades new windows: each one a title bar further down and to
// the right of the one before, two thirds of the client area in size, starting again at the corner before
// the cascade would leave the area.
void PlaceInCascade(QMdiArea& area, QMdiSubWindow& sub) {
    const QSize room = area.viewport()->size();
    const QSize size(room.width() * 2 / 3, room.height() * 2 / 3);
    const int step = sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &sub) +
                     sub.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &sub);
    int others = 0;
    for (QMdiSubWindow* other : area.subWindowList())
        if (other != &sub && !other->isHidden() && !other->isMinimized())
            ++others;
    const int places = step > 0 ? std::max(1, std::min((room.width() - size.width()) / step,
                                                       (room.height() - size.height()) / step) +
                                                  1)
                                : 1;
    const int offset = (others % places) * step;
    sub.setGeometry(offset, offset, size.width(), size.height());
}
} // namespace

BOOL CMDIChildWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
    if (!parent)
        parent = AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr;
    auto* mainFrame = dynamic_cast<CMDIFrameWnd*>(parent);
    if (!mainFrame || !mainFrame->MDIClient())
        return FALSE;
    return CFrameWnd::LoadFrame(resourceId, style, mainFrame, context);
}

BOOL CMDIChildWnd::Create(const char*, const std::string& windowName, DWORD style, CMDIFrameWnd* parent) {
    if (!LoadFrame(0, style, parent, nullptr))
        return FALSE;
    m_strTitle = windowName;
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

void CMDIChildWnd::CreateFrameWidget(CWnd* parent) {
    QMdiArea* area = static_cast<CMDIFrameWnd*>(parent)->MDIClient();
    auto* sub = new ChildFrameWidget(area);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    QPixmap noIcon(16, 16);
    noIcon.fill(Qt::transparent);
    sub->setWindowIcon(QIcon(noIcon));
    // Bars and the view live in an inner main-window area of the child.
    // A main-window area is a window of its own unless told otherwise.
    auto* host = new QMainWindow(sub);
    host->setWindowFlags(Qt::Widget);
    sub->setWidget(host);
    area->addSubWindow(sub);
    PlaceInCascade(*area, *sub);
    AttachWidget(sub, false);
    SetDockHost(host);
}

void CMDIChildWnd::LoadFrameResources(UINT resourceId, CCreateContext* context) {
    CDocTemplate* docTemplate = context ? context->m_pNewDocTemplate : nullptr;
    if (!docTemplate) {
        CFrameWnd::LoadFrameResources(resourceId, context);
        return;
    }
    m_pMenu = docTemplate->GetSharedMenu();
    m_hAccelTable = docTemplate->GetSharedAccelTable();
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
    return dynamic_cast<CMDIFrameWnd*>(GetParentFrame());
}

void CMDIChildWnd::MDIActivate() {
    if (CMDIFrameWnd* mainFrame = GetMDIFrame())
        mainFrame->MDIActivate(this);
}

void CMDIChildWnd::ActivateFrame(int cmdShow) {
    CMDIFrameWnd* mainFrame = GetMDIFrame();
    CMDIChildWnd* active = mainFrame ? mainFrame->MDIGetActive() : nullptr;
    if (cmdShow == -1 && !IsWindowVisible() && active && active != this && active->IsZoomed())
        cmdShow = SW_SHOWMAXIMIZED;
    CFrameWnd::ActivateFrame(cmdShow);
    if (cmdShow == SW_HIDE || !IsWindow())
        return;
    MDIActivate();
    // The main window hands the focus back to the widget it remembers whenever it is activated again (after
    // a dialog, or when the user returns to the program), and the child holding that widget comes to the
    // front. A view that took the focus while its frame was still hidden is not remembered there, so the
    // frame that came up takes the focus now that it shows, unless it holds it already.
    QWidget* focus = QApplication::focusWidget();
    if (CView* view = GetActiveView();
        view != nullptr && !(focus != nullptr && GetWidget()->isAncestorOf(focus)))
        view->SetFocus();
    if (CMDIFrameWnd* mainFrame = GetMDIFrame())
        mainFrame->DrawMenuBar();
}

BOOL CMDIChildWnd::DestroyWindow() {
    CMDIFrameWnd* mainFrame = GetMDIFrame();
    QMdiArea* area = mainFrame ? mainFrame->MDIClient() : nullptr;
    QMdiSubWindow* previous = nullptr;
    if (area && mainFrame->MDIGetActive() == this) {
        // The history lists the most recently active window last.
        const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = history.rbegin(); it != history.rend() && !previous; ++it)
            if (*it != GetWidget() && !(*it)->isHidden())
                previous = *it;
    }
    const QPointer<QMdiSubWindow> next(previous);
    const BOOL destroyed = CFrameWnd::DestroyWindow();
    if (destroyed && next)
        area->setActiveSubWindow(next);
    return destroyed;
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL) {
    CDocument* document = GetActiveDocument();
    SetWindowText(document ? document->GetTitle() : m_strTitle);
}
