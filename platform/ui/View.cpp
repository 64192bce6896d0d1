/*
 * Ties a view's widget to its frame and document and runs its print job. Create makes the widget
 * inside the frame's main window and joins the document of the creation context; the destructor
 * leaves it again. WM_INITIALUPDATE leads through OnInitialUpdate and OnUpdate to a repaint.
 * OnFilePrint takes one CPrintInfo through preparation, the page loop and the end of the job.
 */
#include "platform/ui/View.h"

#include "platform/base/Seams.h"
#include "platform/ui/DC.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/StandardIds.h"

#include <QMainWindow>
#include <QWidget>

#include <algorithm>

IMPLEMENT_DYNAMIC(CView, CWnd)

CView::~CView() {
    // Otherwise the document would keep a pointer to a destroyed view.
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
    // Refuses a second Create on a view that already has its window.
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

// ---- the print loop ----

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
    info->m_pPD->m_pd.nFromPage = WORD(info->GetMinPage());
    info->m_pPD->m_pd.nToPage = WORD(info->GetMaxPage());
    return info->m_pPD->DoModal() == IDOK;
}

void CView::OnPrepareDC(CDC*, CPrintInfo* info) {
    // 0xFFFF stands for an unknown number of pages. Only page 1 then goes on: at page 2 the flag
    // turns false and OnFilePrint leaves its loop.
    if (info != nullptr && info->GetMaxPage() == 0xFFFF)
        info->m_bContinuePrinting = info->m_nCurPage == 1;
}

BOOL CView::OnFilePrint() {
    CPrintInfo info;
    if (!OnPreparePrinting(&info))
        return FALSE;
    const CPrintDialog& dialog = *info.m_pPD;
    CDC dc;
    const std::string title = GetDocument() ? GetDocument()->GetTitle() : GetWindowText();
    // StartDoc runs only if CreateDC succeeded; either failure shows the printer's error.
    if (!dc.CreateDC(dialog.GetDriverName(), dialog.GetDeviceName(), dialog.GetPortName(),
                     dialog.GetDevMode()) ||
        dc.StartDoc(title) <= 0) {
        AfxMessageBox(dc.GetPrinterError(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    OnBeginPrinting(&dc, &info);
    // Pages 2 to 9 of a document with 5 print as 2 to 5.
    const UINT last = std::min(info.GetToPage(), info.GetMaxPage());
    for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= last; ++info.m_nCurPage) {
        // Comes before StartPage, so that stopping here does not feed out an empty page.
        OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting || dc.StartPage() <= 0)
            break;
        info.m_rectDraw = {0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)};
        // Converts device units to logical ones, so the mapping set in OnPrepareDC must already be
        // in place.
        dc.DPtoLP(&info.m_rectDraw);
        OnPrint(&dc, &info);
        dc.EndPage();
    }
    // Also reached when the loop breaks off, so it pairs with OnBeginPrinting.
    OnEndPrinting(&dc, &info);
    return dc.EndDoc() > 0;
}

BOOL CView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
    // The document is asked only if the view did not handle the command.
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
