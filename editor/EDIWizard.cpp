/*
 * Runs a property sheet as a wizard and adds context help to it. PrepareWizard has the derived
 * class create and add its pages before the sheet is shown. Help requests go through a scheme
 * built from the page that is active at that moment. The right-click path has two steps:
 * OnContextMenu records the control in m_pWhatsThisCtl, and the menu command then explains it.
 */
#include "editor/EDIWizard.h"

#include "editor/ContextHelp.h"
#include "editor/EDIWizardPage.h"
#include "platform/ui/WindowStyles.h"

IMPLEMENT_DYNAMIC(CEDIWizard, CPropertySheet)

CEDIWizard::CEDIWizard(UINT captionId, CWnd* parent, UINT firstPage)
    : CPropertySheet(captionId, parent, firstPage) {
    MapCommand(kWhatsThisCommand, [this] { OnWhatsThis(); });
    MapMessage(WM_FOCUS_CONTROL, [this](WPARAM w, LPARAM l) { return OnFocusControl(w, l); });
}

CEDIWizard::CEDIWizard(const char* caption, CWnd* parent, UINT firstPage)
    : CPropertySheet(caption ? caption : "", parent, firstPage), m_caption(caption ? caption : "") {
    MapCommand(kWhatsThisCommand, [this] { OnWhatsThis(); });
    MapMessage(WM_FOCUS_CONTROL, [this](WPARAM w, LPARAM l) { return OnFocusControl(w, l); });
}

BOOL CEDIWizard::PrepareWizard() {
    BOOL result = CreatePages();
    if (result)
        result = AddPages();
    SetWizardMode();
    return result;
}

BOOL CEDIWizard::OnInitDialog() {
    const BOOL result = CPropertySheet::OnInitDialog();
    // Set only by the constructor that takes a text; a caption from a resource id stays as the
    // base class loaded it.
    if (m_caption)
        SetTitle(*m_caption);
    if (HasContextHelp()) {
        // Windows draws the question mark button only in a title bar that has a system menu.
        ModifyStyle(0, WS_SYSMENU);
        ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    }
    return result;
}

// The callbacks capture the active page, so a scheme serves one request and must not be kept
// across a page change.
HelpScheme CEDIWizard::MakeHelpScheme() {
    CPropertyPage* page = GetActivePage();
    const DWORD pageId = page ? page->GetWindowContextHelpId() : 0;
    return HelpScheme{*this, pageId, HasContextHelp(),
                      [page](int id) {
                          auto* wizardPage = dynamic_cast<CEDIWizardPage*>(page);
                          return wizardPage ? wizardPage->HasControlHelp(id) : FALSE;
                      },
                      // The active page's controls first, then the sheet's own buttons.
                      [this, page](int id) {
                          CWnd* control = page ? page->GetDlgItem(id) : nullptr;
                          return control ? control : GetDlgItem(id);
                      },
                      kDialogHelpBase + pageId};
}

BOOL CEDIWizard::OnHelpInfo(HELPINFO* info) {
    return HandleHelpRequest(MakeHelpScheme(), *info);
}

void CEDIWizard::OnContextMenu(CWnd* window, CPoint point) {
    if (!OfferWhatsThis(MakeHelpScheme(), m_whatsThisMenu, window, point, &m_pWhatsThisCtl))
        CPropertySheet::OnContextMenu(window, point);
}

void CEDIWizard::OnWhatsThis() {
    ShowWhatsThis(*this, m_pWhatsThisCtl);
}

LRESULT CEDIWizard::OnFocusControl(WPARAM wParam, LPARAM lParam) {
    // The window travels as a bare pointer, so it must still exist when the posted message
    // arrives.
    CWnd* holder = wParam ? reinterpret_cast<CWnd*>(wParam) : this;
    if (CWnd* control = holder->GetDlgItem(int(lParam)))
        control->SetFocus();
    return 0;
}
