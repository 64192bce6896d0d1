// CView: the window inside a frame that shows a document. Commands reach the view first and go on to its
// document; the frame gives it its initial update and tells it when it becomes active.
#pragma once

#include "platform/ui/CreateContext.h"
#include "platform/ui/Wnd.h"

class CDC;
class CDocument;
class CFrameWnd;
class CPrintInfo;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)

public:
    ~CView() override;

    // Creates the view's window in the frame and attaches the context's document. FALSE on failure.
    virtual BOOL Create(CFrameWnd* frame, UINT id, CCreateContext* context);
    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const;

    virtual void OnInitialUpdate();
    // The document changed; the base repaints the view.
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    virtual void OnActivateView(BOOL activate, CView* activated, CView* deactivated) {}

    // ---- the print loop ----
    // The standard print command: the print dialog (OnPreparePrinting), a context on the chosen printer,
    // OnBeginPrinting, then per page OnPrepareDC and OnPrint, and OnEndPrinting. A printer that cannot be
    // used is reported. FALSE when nothing was printed.
    BOOL OnFilePrint();
    // Declares the pages (CPrintInfo::SetMaxPage) and runs the print dialog; FALSE stops the print.
    virtual BOOL OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info) {}
    // Before each page: a view that does not know how many pages it has prints the first one only.
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info);
    virtual void OnPrint(CDC* dc, CPrintInfo* info) {}
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info) {}
    // Runs the print dialog of the print information; TRUE when the user chose a printer.
    BOOL DoPreparePrinting(CPrintInfo* info);

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Makes the view's window inside the frame's window (a plain child window in the base).
    virtual QWidget* CreateViewWidget(QWidget* parent);

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
