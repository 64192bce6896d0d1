/*
 * Places a dialog on the screen, answers its help requests and writes or reads its position as a
 * small record. OnInitDialog prepares the window styles and help id that the two help handlers
 * read later. PlaceWindow starts from the stored left and top, which Serialize fills, so a record
 * has to be read before the dialog is placed. ReleaseState ends the cycle while the window still
 * exists, because storing reads the live window rectangle.
 */
#include "editor/EDIDialog.h"

#include "editor/ContextHelp.h"
#include "platform/base/Archive.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowStyles.h"
#include "services/ObjectStateRegistry.h"

IMPLEMENT_DYNAMIC(CEDIDialog, CDialog)

CEDIDialog::CEDIDialog(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), m_nTemplateId(int(templateId)) {
    MapCommand(kWhatsThisCommand, [this] { OnWhatsThis(); });
}

CEDIDialog::~CEDIDialog() {
    m_whatsThisMenu.DestroyMenu();
}

BOOL CEDIDialog::HasControlHelp(int controlId) const {
    return controlId != 0xFFFF && controlId != -1;
}

BOOL CEDIDialog::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    if (HasContextHelp()) {
        ModifyStyle(0, WS_SYSMENU);
        ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    }
    // A help id the window already has is kept; otherwise the template id serves, so dialogs
    // differ in help without extra code.
    if (GetWindowContextHelpId() == 0)
        SetWindowContextHelpId(DWORD(m_nTemplateId));
    return result;
}

BOOL CEDIDialog::OnHelpInfo(HELPINFO* info) {
    const DWORD dialogId = GetWindowContextHelpId();
    const HelpScheme scheme{*this,
                            dialogId,
                            HasContextHelp(),
                            [this](int id) { return HasControlHelp(id); },
                            [this](int id) { return GetDlgItem(id); },
                            kDialogHelpBase + (dialogId != 0 ? dialogId : DWORD(m_nTemplateId))};
    return HandleHelpRequest(scheme, *info);
}

void CEDIDialog::OnContextMenu(CWnd* window, CPoint point) {
    // The last field is 0 here, where OnHelpInfo passes a topic for the dialog itself. The address
    // of m_pWhatsThisCtl goes along because the menu command runs OnWhatsThis later, which needs
    // the control the menu was opened for.
    const HelpScheme scheme{*this,
                            GetWindowContextHelpId(),
                            HasContextHelp(),
                            [this](int id) { return HasControlHelp(id); },
                            [this](int id) { return GetDlgItem(id); },
                            0};
    if (!OfferWhatsThis(scheme, m_whatsThisMenu, window, point, &m_pWhatsThisCtl))
        CDialog::OnContextMenu(window, point);
}

void CEDIDialog::OnWhatsThis() {
    ShowWhatsThis(*this, m_pWhatsThisCtl);
}

void CEDIDialog::PlaceWindow() {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    CRect rect;
    GetWindowRect(&rect);
    const int width = rect.Width();
    const int height = rect.Height();
    // Only the left value is compared with the marker. The default place is one caption height in
    // from the parent's corner, or the middle of the screen without a parent.
    if (m_nStoredLeft == m_nNoPosition) {
        if (m_pParentWnd) {
            CRect parent;
            m_pParentWnd->GetWindowRect(&parent);
            const int caption = GetSystemMetrics(SM_CYCAPTION);
            m_nStoredLeft = parent.left + caption;
            m_nStoredTop = parent.top + caption;
        } else {
            m_nStoredLeft = (screenWidth - width) / 2;
            m_nStoredTop = (screenHeight - height) / 2;
        }
    }
    // Keep at least a tenth of the screen width of the dialog reachable and its caption on the screen.
    const int leftLimit = int(screenWidth * 0.1);
    // On a screen 1920 wide the limits are 192 and 1728. A dialog 400 wide stored at -500 ends at
    // -100, left of 192, so it moves to 192 - 400 = -208 and shows its last 192 pixels.
    const int rightLimit = int(screenWidth * 0.9);
    const int bottomLimit = int(screenHeight * 0.9);
    if (m_nStoredLeft > rightLimit)
        m_nStoredLeft = rightLimit;
    else if (m_nStoredLeft + width < leftLimit)
        m_nStoredLeft = leftLimit - width;
    if (m_nStoredTop > bottomLimit)
        m_nStoredTop = bottomLimit;
    else if (m_nStoredTop < 0)
        m_nStoredTop = 0;
    MoveWindow(m_nStoredLeft, m_nStoredTop, width, height, FALSE);
    ShowWindow(SW_SHOW);
}

void CEDIDialog::ReleaseState(BOOL save) {
    m_pOwnedObject.reset();
    if (!m_bRegistered)
        return;
    // Saving comes before unregistering; clearing the flag afterwards makes a second call skip the
    // registry.
    if (IObjectStateRegistry* registry = GetObjectStateRegistry()) {
        if (save)
            registry->SaveObjectState(this);
        registry->UnregisterObject(this);
    }
    m_bRegistered = FALSE;
}

void CEDIDialog::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CRect rect;
        GetWindowRect(&rect);
        ar << kStateVersion << LONG(rect.left) << LONG(rect.top);
        return;
    }
    try {
        LONG version = 0;
        LONG left = 0;
        LONG top = 0;
        ar >> version >> left >> top;
        m_nStoredLeft = left;
        m_nStoredTop = top;
    } catch (...) {
        // The read may have failed halfway, so both values are reset together and PlaceWindow
        // falls back to the default place.
        m_nStoredLeft = m_nNoPosition;
        m_nStoredTop = m_nNoPosition;
        throw;
    }
}
