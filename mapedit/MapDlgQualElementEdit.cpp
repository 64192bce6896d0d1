/*
 * Runs a modal dialog that collects further values for a qualifying element and owns a modeless
 * window showing the stored data. Init stores the caller's pointers and restores the saved state,
 * OnInitDialog fills the lists, and value moves pass through the same state table as in the add
 * dialog. The side window reports opening and closing through SetPrevWindowOpen, which moves it
 * between two owning pointers so that it is not deleted inside its own handler. OK, Cancel and
 * failures all go through ReleaseState, which closes that window first.
 */
#include "mapedit/MapDlgQualElementEdit.h"

#include "core/EDIObject.h"
#include "mapedit/MapDlgQualElementAdd.h"
#include "mapedit/MapDlgQualElementEditPrev.h"
#include "mapedit/MapElementInfo.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Archive.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WindowMessages.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"

IMPLEMENT_DYNAMIC(CDlgMapQualElementEdit, CEDIDialog)

namespace {
constexpr const char* kModule = "MapDlgQualElementEdit.cpp";
constexpr UINT kLoadFailed = 15763;

using qualelement::Event;

// The state table's value buttons: ">>", ">", "<<", "<" (the update dialog has no Finish).
constexpr QualElementValueControls kValueControls = {
    CDlgMapQualElementEdit::kValueEntry, CDlgMapQualElementEdit::kValues,
    CDlgMapQualElementEdit::kValueRight, CDlgMapQualElementEdit::kValueAllRight,
    CDlgMapQualElementEdit::kValueLeft,  CDlgMapQualElementEdit::kValueAllLeft};
// Has to follow the state table's button order, because ApplyStates uses it by index. The 0 holds
// the place of the fifth button, and the enabling loop skips it.
constexpr int kValueButtons[] = {CDlgMapQualElementEdit::kValueAllRight, CDlgMapQualElementEdit::kValueRight,
                                 CDlgMapQualElementEdit::kValueAllLeft, CDlgMapQualElementEdit::kValueLeft,
                                 0};
} // namespace

CDlgMapQualElementEdit::CDlgMapQualElementEdit() : CEDIDialog(kTemplateId, nullptr) {}

// The call is needed here: once the base destructor runs, a virtual call no longer reaches this
// class's ReleaseState, and the side window would not be closed through it.
CDlgMapQualElementEdit::~CDlgMapQualElementEdit() {
    ReleaseState(FALSE);
}

// No document counts as read-only.
BOOL CDlgMapQualElementEdit::IsEditable() const {
    return m_pDocument != nullptr && m_pDocument->IsEditable();
}

// Only the pointers are kept, so the element and the three vectors must stay alive until the
// dialog has ended. The current values serve twice, for the value lists and for the previous-data
// window.
BOOL CDlgMapQualElementEdit::Init(CEDIObManager* document, const MapElementInfo* qualifying,
                                  const std::vector<const MapElementInfo*>* qualified,
                                  const std::vector<std::string>* current, std::vector<std::string>* values) {
    if (qualifying == nullptr || qualified == nullptr || current == nullptr || values == nullptr)
        return FALSE;
    m_pDocument = document;
    m_pQualifying = qualifying;
    m_pQualified = qualified;
    m_pCurrent = current;
    m_pValuesOut = values;
    m_bExchange = FALSE;
    m_qualifyingText = CDlgMapQualElementAdd::ElementText(*qualifying);
    if (m_bRegistered)
        return TRUE;
    if (IObjectStateRegistry* registry = GetObjectStateRegistry()) {
        if (!registry->RegisterObject(this, kStateKind, kStateName))
            return FALSE;
        m_bRegistered = TRUE;
        // Reads back what Serialize stored, including the always-open flag that Setup tests at its
        // end.
        registry->RestoreObjectState(this);
    }
    return TRUE;
}

BOOL CDlgMapQualElementEdit::OnInitDialog() {
    m_qualifyingEdit.Attach(kQualifyingText, this, 0);
    m_valueEntry.Attach(kValueEntry, this, 0);
    m_values.Attach(kValues, this, 0);
    for (int id :
         {kValueRight, kValueLeft, kValueAllRight, kValueAllLeft, kPreviousInfo, int(IDOK), int(IDCANCEL)}) {
        auto button = std::make_unique<CCtlButton>();
        button->Attach(UINT(id), this, 0);
        m_buttons[id] = std::move(button);
    }
    CEDIDialog::OnInitDialog();
    m_valueLists.Attach(&m_valueEntry, &m_values);
    // Handed over before Setup, which calls Load on the value lists.
    m_valueLists.SetCurrentValues(m_pCurrent);
    if (!Setup()) {
        ReleaseState(TRUE);
        EndDialog(kSetupFailed);
    }
    return TRUE;
}

BOOL CDlgMapQualElementEdit::Setup() {
    if (!m_marker.Load(kMarker, this))
        return FALSE;
    // In a read-only map the entry, the value list and OK are disabled, while Cancel and the
    // previous-data button still work.
    const BOOL editable = IsEditable();
    m_marker.Show(editable);
    m_qualifyingEdit.Enable(FALSE);
    m_valueEntry.Enable(editable);
    m_values.Enable(editable);
    for (int id : {kValueRight, kValueLeft, kValueAllRight, kValueAllLeft})
        EnableButton(id, FALSE);
    EnableButton(kPreviousInfo, TRUE);
    EnableButton(IDOK, editable);
    EnableButton(IDCANCEL, TRUE);
    CEDIObject* map = m_pDocument != nullptr ? m_pDocument->GetObject() : nullptr;
    if (!m_valueLists.Load(map != nullptr ? map->GetCurrentRow() : nullptr, *m_pQualifying))
        return FALSE;
    // Both conditions count: with values to offer but a read-only map, ">>" stays disabled like
    // the other move buttons.
    if (m_valueEntry.GetCount() > 0 && editable)
        EnableButton(kValueAllRight, TRUE);
    SetWindowText("Update an Element Qualification - " + m_pQualifying->deId);
    m_bExchange = TRUE;
    if (!UpdateData(FALSE)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kLoadFailed);
        return FALSE;
    }
    PlaceWindow();
    // Comes after PlaceWindow because the side window takes its place from this dialog's
    // rectangle.
    if (m_bAlwaysOpen)
        OnPreviousInfo();
    return TRUE;
}

void CDlgMapQualElementEdit::DoDataExchange(CDataExchange* exchange) {
    CEDIDialog::DoDataExchange(exchange);
    if (m_bExchange)
        DDX_Text(exchange, kQualifyingText, m_qualifyingText);
}

BOOL CDlgMapQualElementEdit::EnableButton(int id, BOOL enable) {
    const auto found = m_buttons.find(id);
    return found != m_buttons.end() && found->second->Enable(enable);
}

BOOL CDlgMapQualElementEdit::ApplyStates(Event event) {
    qualelement::ListsState lists;
    m_valueLists.FillState(lists);
    const qualelement::ButtonStates states = qualelement::StatesAfter(event, lists);
    BOOL ok = TRUE;
    // An entry without a value leaves its button unchanged, and a failure does not stop the loop,
    // so the other buttons are still set.
    for (int b = 0; b < qualelement::kButtonCount; ++b)
        if (const auto& enabled = states.enabled[std::size_t(b)]; enabled && kValueButtons[b] != 0)
            ok = EnableButton(kValueButtons[b], *enabled) && ok;
    if (states.focus)
        if (CWnd* button = GetDlgItem(kValueButtons[int(*states.focus)]))
            GotoDlgCtrl(button);
    return ok;
}

BOOL CDlgMapQualElementEdit::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(DWORD(wParam));
    const UINT code = HIWORD(DWORD(wParam));
    // A read-only map lets the values be looked at but not moved.
    if (const auto command = m_valueLists.OnCommand(kValueControls, id, code, IsEditable())) {
        if (!command->moved) {
            ReleaseState(TRUE);
            EndDialog(kValueMoveFailed);
        } else if (!ApplyStates(command->event)) {
            ReleaseState(TRUE);
            EndDialog(kValueStatesFailed);
        }
        return TRUE;
    }
    if (code != BN_CLICKED)
        return CEDIDialog::OnCommand(wParam, lParam);
    switch (id) {
    case kPreviousInfo:
        OnPreviousInfo();
        return TRUE;
    default:
        return CEDIDialog::OnCommand(wParam, lParam);
    }
}

void CDlgMapQualElementEdit::OnPreviousInfo() {
    // A window closed earlier can be deleted now, since its handlers returned long before this
    // click.
    m_pClosedPrev.reset();
    if (m_pPrev == nullptr) {
        m_pPrev = std::make_unique<CDlgMapQualElementEditPrev>(this);
        // On success Open calls SetPrevWindowOpen(TRUE), which disables the button. On failure the
        // object is dropped, its destructor removes any window already created, and the button
        // stays enabled for another try.
        if (!m_pPrev->Open(m_pQualifying, m_pQualified, m_pCurrent))
            m_pPrev.reset();
    }
    // Gives the activation back to the dialog, since the side window takes the focus while it is
    // being placed.
    SetActiveWindow();
}

void CDlgMapQualElementEdit::SetPrevWindowOpen(BOOL open) {
    if (open) {
        EnableButton(kPreviousInfo, FALSE);
        return;
    }
    // The call arrives from the side window's own OnClose, so deleting the object here would pull
    // it away under the running method. It is parked until the next OnPreviousInfo or
    // ReleaseState.
    m_pClosedPrev = std::move(m_pPrev);
    EnableButton(kPreviousInfo, TRUE);
}

void CDlgMapQualElementEdit::OnOK() {
    // Values are appended to the caller's vector, which keeps what it held before.
    const std::vector<std::string> values = m_valueLists.Values();
    m_pValuesOut->insert(m_pValuesOut->end(), values.begin(), values.end());
    m_bExchange = FALSE;
    ReleaseState(TRUE);
    EndDialog(IDOK);
}

void CDlgMapQualElementEdit::OnCancel() {
    ReleaseState(TRUE);
    EndDialog(IDCANCEL);
}

// OnClose calls back into SetPrevWindowOpen(FALSE), which shifts the window from m_pPrev to
// m_pClosedPrev; the reset after it then deletes the window. OnClose also writes the check box
// into m_bAlwaysOpen, so it must run before the base class saves this dialog's state. A second
// call finds both pointers empty.
void CDlgMapQualElementEdit::ReleaseState(BOOL save) {
    if (m_pPrev != nullptr)
        m_pPrev->OnClose();
    m_pClosedPrev.reset();
    CEDIDialog::ReleaseState(save);
}

// Reading must mirror writing in order and width: the base part, then one LONG. A change to either
// would misread states already stored; any value but 0 counts as set.
void CDlgMapQualElementEdit::Serialize(CArchive& ar) {
    CEDIDialog::Serialize(ar);
    if (ar.IsStoring()) {
        ar << LONG(m_bAlwaysOpen);
        return;
    }
    LONG alwaysOpen = 0;
    ar >> alwaysOpen;
    m_bAlwaysOpen = alwaysOpen != 0;
}
