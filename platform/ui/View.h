// CView: the window inside a frame that shows a document. Commands reach the view first and go on to its
// document; the frame gives it its initial update and tells it when it becomes active.
#pragma once

#include "platform/ui/CreateContext.h"
#include "platform/ui/Wnd.h"

class CDocument;
class CFrameWnd;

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

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Makes the view's window inside the frame's window (a plain child window in the base).
    virtual QWidget* CreateViewWidget(QWidget* parent);

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
