/*
 * Ties a bar's widget to its frame: attaching registers the bar and docks the widget in the
 * frame's main window, idle messages then update its items, and destruction unregisters it.
 */
#include "platform/ui/ControlBar.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/WindowStyles.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

CControlBar::~CControlBar() {
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
}

BOOL CControlBar::AttachToFrame(CWnd* parent, QWidget* widget, DWORD style, UINT id) {
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    QMainWindow* host = frame ? frame->DockHost() : nullptr;
    // The widget is taken over even on failure: with no frame to dock in, or a bar already
    // attached, it is deleted here.
    if (!host || IsWindow()) {
        delete widget;
        return FALSE;
    }
    AttachWidget(widget, true);
    SetDlgCtrlID(int(id));
    m_pDockSite = frame;
    frame->AddControlBar(this);
    if (auto* toolBar = qobject_cast<QToolBar*>(widget))
        host->addToolBar((style & CBRS_ALIGN_BOTTOM) ? Qt::BottomToolBarArea : Qt::TopToolBarArea, toolBar);
    else if (auto* statusBar = qobject_cast<QStatusBar*>(widget))
        host->setStatusBar(statusBar);
    // WS_VISIBLE lies above the low 16 bits kept as bar style, so visibility is read from the full
    // style.
    SetBarStyle(style & 0xFFFF);
    widget->setVisible((style & WS_VISIBLE) != 0);
    return TRUE;
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_IDLEUPDATECMDUI)
        return CWnd::WindowProc(message, wParam, lParam);
    if (m_pDockSite && GetWidget() && !GetWidget()->isHidden())
        OnUpdateCmdUI(m_pDockSite, BOOL(wParam));
    return 0;
}
