// CEDIWizard: base of the program's wizards. A wizard creates and adds its pages, then runs in wizard
// mode with the dialogs' help scheme on its active page; its pages' Back returns to the page the user
// came from (CEDIWizardPage).
#pragma once

#include "editor/ContextHelp.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PropertySheet.h"

#include <optional>
#include <string>

class CEDIWizard : public CPropertySheet {
    DECLARE_DYNAMIC(CEDIWizard)

public:
    // Message a page posts to move the focus once the sheet has finished its own focus handling:
    // wParam the window holding the control (0: the sheet), lParam the control id.
    static constexpr UINT WM_FOCUS_CONTROL = WM_USER + 31;

    CEDIWizard(UINT captionId, CWnd* parent, UINT firstPage);
    CEDIWizard(const char* caption, CWnd* parent, UINT firstPage);

    // CreatePages, then (when it succeeded) AddPages; wizard mode in any case.
    virtual BOOL PrepareWizard();
    virtual BOOL CreatePages() = 0;
    virtual BOOL AddPages() = 0;
    virtual BOOL HasContextHelp() const { return FALSE; }

    BOOL OnInitDialog() override;

    // The dialog id of the page where Next was pressed last; pages take and clear it when they activate.
    int GetComingFrom() const { return m_nComingFrom; }
    void SetComingFrom(int pageId) { m_nComingFrom = pageId; }

protected:
    BOOL OnHelpInfo(HELPINFO* info) override;
    void OnContextMenu(CWnd* window, CPoint point) override;
    void OnWhatsThis();
    LRESULT OnFocusControl(WPARAM wParam, LPARAM lParam);

private:
    HelpScheme MakeHelpScheme();

    std::optional<std::string> m_caption;
    int m_nComingFrom = 0;
    DWORD m_dwSpare = 0;
    CMenu m_whatsThisMenu;
    CWnd* m_pWhatsThisCtl = nullptr;
};
