/*
 * Shows the stored elements and values of a qualification in a modeless window beside the update
 * dialog. Open does everything in sequence: state, window creation, filling, placing and telling
 * the owner. The always-open check box has no copy here; it is read from and written to the
 * owner's flag. Every way of closing ends in OnClose, which runs once per object and hands the
 * object back to the owner for deletion.
 */
#include "mapedit/MapDlgQualElementEditPrev.h"

#include "mapedit/MapDlgQualElementAdd.h"
#include "mapedit/MapDlgQualElementEdit.h"
#include "mapedit/MapElementAttribPlacement.h"
#include "mapedit/MapElementInfo.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"

IMPLEMENT_DYNAMIC(CDlgMapQualElementEditPrev, CEDIDialog)

namespace {
constexpr const char* kModule = "MapDlgQualElementEditPrev.cpp";
constexpr UINT kListFailed = 15781;
constexpr int kAddValueFailed = 15816;
constexpr int kAddElementFailed = 15817;
} // namespace

CDlgMapQualElementEditPrev::CDlgMapQualElementEditPrev(CDlgMapQualElementEdit* owner)
    : CEDIDialog(kTemplateId, owner), m_pOwner(owner) {}

// Removes a window that is still there, as when Open fails after Create has succeeded. After
// OnClose it is already destroyed.
CDlgMapQualElementEditPrev::~CDlgMapQualElementEditPrev() {
    ReleaseState(FALSE);
    if (IsWindow())
        DestroyWindow();
}

// Keeps the pointers, so the caller's data must outlive the window. FALSE leaves it to the owner
// to drop the object.
BOOL CDlgMapQualElementEditPrev::Open(const MapElementInfo* qualifying,
                                      const std::vector<const MapElementInfo*>* qualified,
                                      const std::vector<std::string>* values) {
    if (qualifying == nullptr || qualified == nullptr || values == nullptr)
        return FALSE;
    m_pQualifying = qualifying;
    m_pQualified = qualified;
    m_pValues = values;
    m_qualifyingText = CDlgMapQualElementAdd::ElementText(*qualifying);
    // Unlike in the two dialogs, a refused registration does not stop the window; it opens without
    // a stored place.
    if (IObjectStateRegistry* registry = GetObjectStateRegistry();
        registry != nullptr && registry->RegisterObject(this, kStateKind, kStateName)) {
        m_bRegistered = TRUE;
        registry->RestoreObjectState(this);
    }
    // Create has to come first, because the controls that FillLists writes to are attached in
    // OnInitDialog while the window is being created.
    if (!Create(kTemplateId, m_pOwner) || !FillLists())
        return FALSE;
    SetWindowText("Previous Element Qualification Data - " + qualifying->deId);
    PlaceWindow();
    // Told last, so the owner disables its button only for a window that is filled and visible.
    m_pOwner->SetPrevWindowOpen(TRUE);
    return TRUE;
}

BOOL CDlgMapQualElementEditPrev::OnInitDialog() {
    m_qualifyingEdit.Attach(kQualifyingText, this, 0);
    m_elements.Attach(kElements, this, 0);
    m_valueList.Attach(kValues, this, 0);
    m_alwaysOpen.Attach(kAlwaysOpen, this, 0);
    m_close.Attach(kClose, this, 0);
    CEDIDialog::OnInitDialog();
    // The text and both lists are for display only; the check box and Close are all the user can
    // operate.
    m_qualifyingEdit.Enable(FALSE);
    m_elements.Enable(FALSE);
    m_valueList.Enable(FALSE);
    m_alwaysOpen.Enable(TRUE);
    m_close.Enable(TRUE);
    return TRUE;
}

BOOL CDlgMapQualElementEditPrev::FillLists() {
    for (const MapElementInfo* element : *m_pQualified) {
        // The qualifying element qualifies itself; only the others are listed.
        if (element->position == m_pQualifying->position &&
            element->subPosition == m_pQualifying->subPosition)
            continue;
        if (m_elements.AddString(CDlgMapQualElementAdd::ElementText(*element)) < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kListFailed, kAddElementFailed);
            return FALSE;
        }
    }
    // A value that cannot be added is reported and the loop goes on, so each failing value gets
    // its message; the result is still FALSE and the window does not open. A failing element above
    // stops at once.
    BOOL filled = TRUE;
    for (const std::string& value : *m_pValues)
        if (m_valueList.AddString(value) < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kListFailed, kAddValueFailed);
            filled = FALSE;
        }
    return filled;
}

void CDlgMapQualElementEditPrev::DoDataExchange(CDataExchange* exchange) {
    CEDIDialog::DoDataExchange(exchange);
    DDX_Text(exchange, kQualifyingText, m_qualifyingText);
    // One path serves both directions: when loading, the owner's flag sets the check box and is
    // written back unchanged; when saving, DDX_Check replaces the local value and the owner
    // receives the new setting.
    int alwaysOpen = m_pOwner->AlwaysOpen() ? 1 : 0;
    DDX_Check(exchange, kAlwaysOpen, alwaysOpen);
    m_pOwner->AlwaysOpen() = alwaysOpen != 0;
}

void CDlgMapQualElementEditPrev::PlaceWindow() {
    CRect owner;
    m_pOwner->GetWindowRect(&owner);
    CRect own;
    GetWindowRect(&own);
    // Placed as the element editor's attribute windows are: beside the owner the first time (right, else
    // left, else against the screen's right edge), a stored place pulled back within 10%-90% of the screen.
    AttribWindowPlacement placement;
    placement.screenWidth = GetSystemMetrics(SM_CXSCREEN);
    placement.screenHeight = GetSystemMetrics(SM_CYSCREEN);
    placement.editor = owner;
    placement.width = own.Width();
    placement.height = own.Height();
    // Without a stored place, saved stays unset and the window is placed by the owner's rectangle.
    if (m_nStoredLeft != m_nNoPosition)
        placement.saved = CPoint{m_nStoredLeft, m_nStoredTop};
    const CPoint place = PlaceAttributeWindow(placement);
    // Moved while not yet shown, keeping its size, so that it appears straight at its final place.
    MoveWindow(place.x, place.y, own.Width(), own.Height(), FALSE);
    if (CWnd* close = GetDlgItem(kClose))
        GotoDlgCtrl(close);
    ShowWindow(SW_SHOW);
}

BOOL CDlgMapQualElementEditPrev::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(DWORD(wParam)) == kClose && HIWORD(DWORD(wParam)) == BN_CLICKED) {
        OnClose();
        return TRUE;
    }
    return CEDIDialog::OnCommand(wParam, lParam);
}

// A modeless dialog must not be ended with EndDialog, so Cancel takes the same path as the Close
// button.
void CDlgMapQualElementEditPrev::OnCancel() {
    OnClose();
}

void CDlgMapQualElementEditPrev::OnClose() {
    // Close, Cancel and the owner's ReleaseState can all lead here; the guard keeps the state from
    // being saved and the owner from being told twice.
    if (m_bClosed)
        return;
    m_bClosed = TRUE;
    // The check box can only be read while the window exists, so this precedes DestroyWindow; the
    // state is released in between for the same window.
    UpdateData(TRUE);
    ReleaseState(TRUE);
    DestroyWindow();
    // Must stay the last step: it passes the object to the owner's pointer for closed windows,
    // from which it will be deleted.
    m_pOwner->SetPrevWindowOpen(FALSE);
}
