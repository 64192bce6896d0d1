// CPropertySheet: pages shown one at a time, either under a row of tabs with OK, Cancel and Apply, or
// (SetWizardMode) as a wizard with Back, Next or Finish, and Cancel. Pages are created when first shown.
// A scripted run (DialogScripts.h) looks for the script of the sheet's caption string id (0 for a sheet
// captioned with a text).
#pragma once

#include "platform/ui/ModalLoop.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <string>
#include <vector>

class CButton;
class CPropertyPage;
class CTabCtrl;

inline constexpr DWORD PSWIZB_BACK = 0x1;
inline constexpr DWORD PSWIZB_NEXT = 0x2;
inline constexpr DWORD PSWIZB_FINISH = 0x4;
inline constexpr DWORD PSWIZB_DISABLEDFINISH = 0x8;
inline constexpr UINT ID_APPLY_NOW = 0x3021;
inline constexpr UINT ID_WIZBACK = 0x3023;
inline constexpr UINT ID_WIZNEXT = 0x3024;
inline constexpr UINT ID_WIZFINISH = 0x3025;
inline constexpr int PSBTN_BACK = 0;
inline constexpr int PSBTN_NEXT = 1;
inline constexpr int PSBTN_FINISH = 2;
inline constexpr int PSBTN_OK = 3;
inline constexpr int PSBTN_APPLYNOW = 4;
inline constexpr int PSBTN_CANCEL = 5;

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)

public:
    CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
    CPropertySheet(const std::string& caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    // Pages stay owned by the caller.
    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_active; }
    // Leaves the active page (which may refuse) and shows the other one.
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

    void SetWizardMode() { m_wizard = true; }
    BOOL IsWizard() const { return m_wizard; }
    void SetWizardButtons(DWORD flags);
    DWORD GetWizardButtons() const { return m_wizardButtons; }
    void SetTitle(const std::string& title);
    UINT GetCaptionId() const { return m_captionId; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }
    CTabCtrl* GetTabControl() const { return m_tabs.get(); }

    // Runs the sheet; ID_WIZFINISH, IDOK or IDCANCEL, -1 when it could not be created.
    virtual INT_PTR DoModal();
    // Base: shows the start page. Wizards and sheets add their own setup after it.
    virtual BOOL OnInitDialog();
    void EndDialog(int result);
    BOOL IsDialogEnded() const { return m_modal.ended; }
    // Presses one of the sheet's buttons (PSBTN_*) as the user would; FALSE when it is disabled.
    BOOL PressButton(int button);
    void OnPageModified(BOOL changed);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    BOOL CreateSheetWindow();
    void Navigate(bool forward);
    void Finish();
    void Cancel();
    void Accept(bool close);
    // Shows the page without asking the one that is left; FALSE when the page refuses to become active.
    BOOL Activate(int index);
    int FindPageByTemplate(UINT templateId) const;
    void UpdateButtons();

    UINT m_captionId = 0;
    std::string m_caption;
    CWnd* m_pParentWnd = nullptr;
    UINT m_startPage = 0;
    std::vector<CPropertyPage*> m_pages;
    std::vector<bool> m_created;
    int m_active = -1;
    bool m_wizard = false;
    DWORD m_wizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
    std::unique_ptr<CTabCtrl> m_tabs;
    std::vector<std::unique_ptr<CButton>> m_buttons;
    ModalState m_modal;
    int m_pageLeft = 0;
    int m_pageTop = 0;
};
