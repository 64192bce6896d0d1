// CEDIEditFrame: the frame of every object editor. It adds the editor's tool bar, passes the editor
// commands to the active editor view, repaints the editor when its system's colour changes, hands object
// notices to the editor's pages and finds the help context of F1.
#pragma once

#include "shell/EditFrame.h"

class IEditorView;
struct ObjectNotice;

class CEDIEditFrame : public CEditFrame {
    DECLARE_DYNCREATE(CEDIEditFrame)

public:
    static constexpr UINT kToolBarResource = 6;

    CEDIEditFrame();

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    IEditorView* ActiveEditorView() const;
    void OnObjectNotice(const ObjectNotice* notice);
};
