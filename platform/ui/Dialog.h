// CDialog: a dialog built from a dialog template, run modally (DoModal) or modeless (Create). Enter sends
// the default button's command (IDOK when there is none), Escape and the close box send IDCANCEL.
#pragma once

#include "platform/ui/ModalLoop.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <vector>

class CDataExchange;
struct DialogTemplate;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog until EndDialog; returns the result, or -1 when it could not be created.
    virtual INT_PTR DoModal();
    // Creates the modeless dialog (shown when its template has WS_VISIBLE). FALSE on failure.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);
    // The dialog's own code may move and resize it; the user still cannot resize it.
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    // TRUE once EndDialog has been called for the current run.
    BOOL IsDialogEnded() const { return m_modal.ended; }

    // Moves data between the members and the controls (TRUE: controls to members, with validation).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void GotoDlgCtrl(CWnd* control);

    UINT GetTemplateId() const { return m_nIDTemplate; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL DestroyWindow() override;

protected:
    virtual void DoDataExchange(CDataExchange* exchange) {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Builds the window and its controls from the template: a top-level dialog, or a child window of the
    // parent (pages). Runs no initialisation. FALSE when the template is missing or the window exists.
    BOOL CreateFromTemplate(CWnd* parent, bool asChild);

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

private:
    std::vector<std::unique_ptr<CWnd>> m_controls;
    ModalState m_modal;
};
