#include "platform/ui/View.h"

#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/StandardIds.h"

#include <QMainWindow>
#include <QWidget>

IMPLEMENT_DYNAMIC(CView, CWnd)

CView::~CView() {
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

QWidget* CView::CreateViewWidget(QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setFocusPolicy(Qt::StrongFocus);
    return widget;
}

BOOL CView::Create(CFrameWnd* frame, UINT id, CCreateContext* context) {
    QMainWindow* host = frame ? frame->DockHost() : nullptr;
    if (!host || IsWindow())
        return FALSE;
    QWidget* widget = CreateViewWidget(host);
    if (!widget)
        return FALSE;
    AttachWidget(widget, true);
    SetDlgCtrlID(int(id));
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    return TRUE;
}

CFrameWnd* CView::GetParentFrame() const {
    return ParentFrameOf(*this);
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) {
    Invalidate();
}

BOOL CView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
    return CWnd::OnCmdMsg(id, code, extra, handlerInfo) ||
           (m_pDocument && m_pDocument->OnCmdMsg(id, code, extra, handlerInfo));
}

LRESULT CView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITIALUPDATE) {
        OnInitialUpdate();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
