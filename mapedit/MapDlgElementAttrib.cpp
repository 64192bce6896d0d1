/*
 * Runs two modeless windows that show the attributes of the element being edited and of its mapped
 * field. A shared base class does the work: Open restores the saved state, creates and places the
 * window and tells the owner. Data exchange puts the texts that a derived class supplies through
 * Values on the screen and carries the check box to and from the owner. OnClose saves the state,
 * destroys the window and reports back. The two derived classes differ only in their constant Kind
 * record and in the ids and texts they return.
 */
#include "mapedit/MapDlgElementAttrib.h"

#include "mapedit/MapElementAttribPlacement.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "services/ObjectStateRegistry.h"

IMPLEMENT_DYNAMIC(CDlgMapElementAttribWindow, CEDIDialog)
IMPLEMENT_DYNAMIC(CDlgMapElementAttrib, CDlgMapElementAttribWindow)
IMPLEMENT_DYNAMIC(CDlgMapElementFldAttrib, CDlgMapElementAttribWindow)

namespace {
// Lies far outside usual screen coordinates, so a stored left edge equal to it means that no place
// has been saved yet.
constexpr int kNotPlaced = -30000;

// The base class keeps a reference to this record, not a copy, so the record has to outlive the
// window; at namespace scope it does.
constexpr CDlgMapElementAttribWindow::Kind kElementKind = {CDlgMapElementAttrib::kTemplateId,
                                                           "DLG_MAP_ELEMENT_ELE_ATTRIB", 1367,
                                                           CDlgMapElement::AttribWindow::element, TRUE};
// The field window has no context help button of its own.
constexpr CDlgMapElementAttribWindow::Kind kFieldKind = {CDlgMapElementFldAttrib::kTemplateId,
                                                         "DLG_MAP_ELEMENT_FIELD_ATTRIB", 1476,
                                                         CDlgMapElement::AttribWindow::field, FALSE};
} // namespace

CDlgMapElementAttribWindow::CDlgMapElementAttribWindow(const Kind& kind, CDlgMapElement& owner)
    : CEDIDialog(kind.templateId, &owner), m_owner(owner), m_kind(kind) {
    m_bContextHelp = kind.contextHelp;
    m_nNoPosition = kNotPlaced;
    m_nStoredLeft = kNotPlaced;
    m_nStoredTop = kNotPlaced;
}

// The derived part is already gone here, so nothing in this body may lead to Values, which is pure
// virtual at this level.
CDlgMapElementAttribWindow::~CDlgMapElementAttribWindow() {
    ReleaseState(FALSE);
    if (IsWindow())
        DestroyWindow();
}

BOOL CDlgMapElementAttribWindow::Open() {
    // Without a registry, or when it refuses the registration, the window still opens, only
    // without a restored place. Restoring comes before PlaceWindow, which reads the stored corner.
    if (IObjectStateRegistry* registry = GetObjectStateRegistry();
        registry != nullptr && registry->RegisterObject(this, kStateKind, m_kind.stateName)) {
        m_bRegistered = TRUE;
        registry->RestoreObjectState(this);
    }
    if (!Create(m_kind.templateId, &m_owner))
        return FALSE;
    PlaceWindow();
    // The owner is told only once the window exists, so a failed Create sends no notice.
    m_owner.OnAttribWindow(m_kind.which, TRUE);
    return TRUE;
}

BOOL CDlgMapElementAttribWindow::OnInitDialog() {
    CEDIDialog::OnInitDialog();
    // The windows stay usable on a map the user cannot change: their edits are read-only in the template,
    // the check box and Close always work.
    for (const int id : {m_kind.alwaysOpenId, kClose})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(TRUE);
    return TRUE;
}

void CDlgMapElementAttribWindow::DoDataExchange(CDataExchange* exchange) {
    CEDIDialog::DoDataExchange(exchange);
    // The texts go to the screen only; when saving, nothing is read back from the edits.
    if (!exchange->m_bSaveAndValidate)
        for (auto [id, text] : Values())
            DDX_Text(exchange, id, text);
    const BOOL alwaysOpen = m_kind.which == CDlgMapElement::AttribWindow::element
                                ? m_owner.ElementAttributesAlwaysOpen()
                                : m_owner.FieldAttributesAlwaysOpen();
    // When loading, the owner's own setting is shown and handed back unchanged. When saving,
    // DDX_Check replaces check with the state of the box, and that reaches the owner.
    int check = alwaysOpen ? 1 : 0;
    DDX_Check(exchange, m_kind.alwaysOpenId, check);
    m_owner.SetAlwaysOpen(m_kind.which, check != 0);
}

void CDlgMapElementAttribWindow::PlaceWindow() {
    AttribWindowPlacement placement;
    placement.screenWidth = GetSystemMetrics(SM_CXSCREEN);
    placement.screenHeight = GetSystemMetrics(SM_CYSCREEN);
    placement.captionHeight = GetSystemMetrics(SM_CYCAPTION);
    m_owner.GetWindowRect(&placement.editor);
    CRect own;
    GetWindowRect(&own);
    placement.width = own.Width();
    placement.height = own.Height();
    // Only the left edge is tested; the top edge is taken to be valid along with it.
    if (m_nStoredLeft != m_nNoPosition)
        placement.saved = CPoint{m_nStoredLeft, m_nStoredTop};
    const auto other = m_kind.which == CDlgMapElement::AttribWindow::element
                           ? CDlgMapElement::AttribWindow::field
                           : CDlgMapElement::AttribWindow::element;
    if (const CDlgMapElementAttribWindow* window = m_owner.OpenAttribWindow(other);
        window != nullptr && window != this && window->IsWindow()) {
        CRect rect;
        window->GetWindowRect(&rect);
        placement.otherWindow = rect.TopLeft();
    }
    const CPoint corner = PlaceAttributeWindow(placement);
    // The window's present size is passed back, so only its corner changes.
    MoveWindow(corner.x, corner.y, own.Width(), own.Height(), FALSE);
    if (CWnd* close = GetDlgItem(kClose))
        GotoDlgCtrl(close);
    ShowWindow(SW_SHOW);
}

BOOL CDlgMapElementAttribWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(DWORD(wParam)) == kClose && HIWORD(DWORD(wParam)) == BN_CLICKED) {
        OnClose();
        return TRUE;
    }
    return CEDIDialog::OnCommand(wParam, lParam);
}

// The flag is set before anything else so that a second call, from the owner or from OnCancel,
// returns at once.
void CDlgMapElementAttribWindow::OnClose() {
    if (m_bClosed)
        return;
    m_bClosed = TRUE;
    // The check box must be read and the state saved while the window still exists. The owner is
    // told last, so no member is used after it has reacted.
    UpdateData(TRUE);
    ReleaseState(TRUE);
    DestroyWindow();
    m_owner.OnAttribWindow(m_kind.which, FALSE);
}

CDlgMapElementAttrib::CDlgMapElementAttrib(CDlgMapElement& owner)
    : CDlgMapElementAttribWindow(kElementKind, owner) {}

// Position and sub-position are numbers and are converted here; the other values are already text
// and are shown as they are stored.
std::vector<std::pair<int, std::string>> CDlgMapElementAttrib::Values() const {
    const MapElementInfo& element = m_owner.ElementInfo();
    return {{1340, std::to_string(element.position)},
            {1356, element.required},
            {1342, std::to_string(element.subPosition)},
            {1360, element.minLength},
            {1352, element.dataType},
            {1365, element.maxLength},
            {1366, element.description}};
}

CDlgMapElementFldAttrib::CDlgMapElementFldAttrib(CDlgMapElement& owner)
    : CDlgMapElementAttribWindow(kFieldKind, owner) {}

std::vector<std::pair<int, std::string>> CDlgMapElementFldAttrib::Values() const {
    using F = MapFieldAttributes;
    // The constants of MapFieldAttributes serve as indexes into this collection of texts.
    const auto& texts = m_owner.FieldAttributes().texts;
    return {{1473, texts[F::dataType]},
            {1471, texts[F::length]},
            {1472, texts[F::codeList]},
            {1474, texts[F::description]},
            {1475, texts[F::mappingCommand]}};
}
