#include "mapedit/MapDlgQualElementEditPrev.h"

#include "mapedit/MapDlgQualElementAdd.h"
#include "mapedit/MapDlgQualElementEdit.h"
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

CDlgMapQualElementEditPrev::~CDlgMapQualElementEditPrev() {
    ReleaseState(FALSE);
    if (IsWindow())
        DestroyWindow();
}

BOOL CDlgMapQualElementEditPrev::Open(const MapElementInfo* qualifying,
                                      const std::vector<const MapElementInfo*>* qualified,
                                      const std::vector<std::string>* values) {
    if (qualifying == nullptr || qualified == nullptr || values == nullptr)
        return FALSE;
    m_pQualifying = qualifying;
    m_pQualified = qualified;
    m_pValues = values;
    m_qualifyingText = CDlgMapQualElementAdd::ElementText(*qualifying);
    if (IObjectStateRegistry* registry = GetObjectStateRegistry();
        registry != nullptr && registry->RegisterObject(this, kStateKind, kStateName)) {
        m_bRegistered = TRUE;
        registry->RestoreObjectState(this);
    }
    if (!Create(kTemplateId, m_pOwner) || !FillLists())
        return FALSE;
    SetWindowText("Previous Element Qualification Data - " + qualifying->deId);
    PlaceWindow();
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
    int alwaysOpen = m_pOwner->AlwaysOpen() ? 1 : 0;
    DDX_Check(exchange, kAlwaysOpen, alwaysOpen);
    m_pOwner->AlwaysOpen() = alwaysOpen != 0;
}

CDlgMapQualElementEditPrev::Place CDlgMapQualElementEditPrev::PlaceFor(int cx, int cy, const CRect& owner,
                                                                       int w, int h, bool known,
                                                                       int storedLeft, int storedTop) {
    if (!known) {
        int x = 0;
        if (owner.right + w + 1 < cx)
            x = owner.right;
        else if (w < owner.left)
            x = owner.left - w;
        else
            x = cx - w;
        const int y = owner.top + h >= cy ? cy - h : owner.top < 0 ? 0 : owner.top;
        return {x, y};
    }
    const int leftLimit = int(0.1 * cx);
    const int rightLimit = int(0.9 * cx);
    const int bottomLimit = int(0.9 * cy);
    int x = storedLeft;
    int y = storedTop;
    if (x > rightLimit)
        x = rightLimit;
    else if (x + w < leftLimit)
        x = leftLimit - w;
    if (y > bottomLimit)
        y = bottomLimit;
    else if (y < 0)
        y = 0;
    return {x, y};
}

void CDlgMapQualElementEditPrev::PlaceWindow() {
    CRect owner;
    m_pOwner->GetWindowRect(&owner);
    CRect own;
    GetWindowRect(&own);
    const Place place =
        PlaceFor(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), owner, own.Width(),
                 own.Height(), m_nStoredLeft != m_nNoPosition, m_nStoredLeft, m_nStoredTop);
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

void CDlgMapQualElementEditPrev::OnCancel() {
    OnClose();
}

void CDlgMapQualElementEditPrev::OnClose() {
    if (m_bClosed)
        return;
    m_bClosed = TRUE;
    UpdateData(TRUE);
    ReleaseState(TRUE);
    DestroyWindow();
    m_pOwner->SetPrevWindowOpen(FALSE);
}
