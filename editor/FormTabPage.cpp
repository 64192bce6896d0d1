/*
 * Runs a page from a table of controls, where each entry holds one edit, button or combo and the
 * attach, bind and lock steps branch on which pointer is set. Editable state enters through
 * SetEditable, which sets the non-key controls and then passes the key controls and their markers
 * to LockKeyFields. A control that refuses its new state makes the page close the whole editor
 * through its view. Markers are a second list, matched to the form by index.
 */
#include "editor/FormTabPage.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFormTabPage, CEDIEditTabPage)

namespace {
// A null field, or one that does not convert to an integer, counts as 0; row itself must not be
// null.
LONG FieldNumber(const CEDIObRow* row, int field) {
    LONG value = 0;
    const void* stored = row->GetValue(field);
    if (stored != nullptr && !ConvertTypedValue(tcInteger, &value, row->GetColumnType(field), stored))
        value = 0;
    return value;
}
} // namespace

CFormTabPage::CFormTabPage(UINT dialogId, std::span<const FormPageMarker> markers, bool disablesWhenLocked)
    : m_markerForm(markers), m_disablesWhenLocked(disablesWhenLocked) {
    m_nIDTemplate = dialogId;
}

// The reference points into a vector, as do the results of Find, so the next AddControl may
// invalidate both.
CFormTabPage::BoundControl& CFormTabPage::AddControl(BoundControl control) {
    return m_controls.emplace_back(std::move(control));
}

CFormTabPage::BoundControl* CFormTabPage::Find(int controlId) {
    const auto found = std::find_if(m_controls.begin(), m_controls.end(),
                                    [controlId](const BoundControl& c) { return c.id == controlId; });
    return found != m_controls.end() ? &*found : nullptr;
}

CCtlBoundEdit* CFormTabPage::Edit(int controlId) {
    BoundControl* control = Find(controlId);
    return control != nullptr ? control->edit.get() : nullptr;
}

CCtlBoundComboBox* CFormTabPage::Combo(int controlId) {
    BoundControl* control = Find(controlId);
    return control != nullptr ? control->combo.get() : nullptr;
}

CCtlBoundButton* CFormTabPage::Button(int controlId) {
    BoundControl* control = Find(controlId);
    return control != nullptr ? control->button.get() : nullptr;
}

// The constant FALSE lets a caller close the editor and report failure in one return statement.
BOOL CFormTabPage::FailEditor() {
    if (CEDIEditTabView* view = GetEditView())
        view->CloseEditor();
    return FALSE;
}

BOOL CFormTabPage::AttachControl(BoundControl& control) {
    if (control.edit)
        return control.edit->Attach(UINT(control.id), this, control.style);
    if (control.button)
        return control.button->Attach(UINT(control.id), this, control.style);
    // The list is filled only after a successful attach, and a combo without fixed entries
    // succeeds on the attach alone.
    return control.combo->Attach(UINT(control.id), this, control.style) &&
           (control.entries == nullptr || control.combo->FillFromStrings(control.entries, TRUE));
}

BOOL CFormTabPage::BindControl(BoundControl& control, CEDIObRow* row) {
    const BOOL enable = row != nullptr;
    if (control.edit) {
        const BOOL bound = control.edit->AddBinding(m_pDocument, m_pObject, row, control.field, enable, TRUE);
        // The length limit is set only while a row is bound; a maxChars of 0 leaves the edit's
        // limit untouched.
        if (enable && control.maxChars > 0)
            control.edit->LimitText(control.maxChars);
        return bound;
    }
    if (control.button)
        return control.button->SetBinding(m_pDocument, m_pObject, row, control.field, enable);
    return control.combo->SetBinding(m_pDocument, m_pObject, row, control.field, enable);
}

BOOL CFormTabPage::LoadMarkers() {
    for (const FormPageMarker& marker : m_markerForm) {
        auto bitmap = std::make_unique<CCtlKeyMarker>();
        if (!bitmap->Load(UINT(marker.id), this))
            return FALSE;
        // Markers are appended in form order, so m_markers[i] belongs to m_markerForm[i] even when
        // loading stops early. Load them once per page, because a second set would have no
        // matching form entries.
        m_markers.push_back(std::move(bitmap));
    }
    return TRUE;
}

void CFormTabPage::ShowMarkers(FormMarkerRule rule, BOOL show) {
    for (std::size_t i = 0; i < m_markers.size(); ++i)
        if (m_markerForm[i].rule == rule)
            m_markers[i]->Show(show);
}

void CFormTabPage::ShowMarker(int markerId, BOOL show) {
    for (std::size_t i = 0; i < m_markers.size(); ++i)
        if (m_markerForm[i].id == markerId)
            m_markers[i]->Show(show);
}

BOOL CFormTabPage::SetControlLocked(BoundControl& control, BOOL locked) {
    // The form picks one way of locking for all its controls: disabling takes the inverted flag,
    // read-only takes it as it is.
    if (m_disablesWhenLocked) {
        if (control.edit)
            return control.edit->Enable(!locked);
        if (control.button)
            return control.button->Enable(!locked);
        return control.combo->Enable(!locked);
    }
    if (control.edit)
        return control.edit->SetReadOnly(locked);
    if (control.button)
        return control.button->SetReadOnly(locked);
    return control.combo->SetReadOnly(locked);
}

BOOL CFormTabPage::SetControlReadOnly(int controlId, BOOL readOnly) {
    BoundControl* control = Find(controlId);
    return control != nullptr && SetControlLocked(*control, readOnly);
}

void CFormTabPage::LockKeyFields(BOOL lock) {
    CEDIEditTabPage::LockKeyFields(lock);
    ShowMarkers(FormMarkerRule::Key, !lock);
    for (BoundControl& control : m_controls)
        if (control.key && !SetControlLocked(control, lock)) {
            // The first refusal ends the loop, so later key controls keep their earlier state
            // while the editor closes.
            FailEditor();
            return;
        }
}

void CFormTabPage::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    for (BoundControl& control : m_controls)
        if (!control.key && !SetControlLocked(control, !editable)) {
            FailEditor();
            return;
        }
    ShowMarkers(FormMarkerRule::Editable, editable);
    ShowPageMarkers(editable);
    // Key fields can be typed only on an editable page whose object is new or which has no
    // document. For an editable page on a stored object, lock is TRUE: the Key markers hide while
    // the Editable ones stay shown.
    LockKeyFields(!editable || (m_pDocument != nullptr && !m_pDocument->IsNewObject()));
}

void CFormTabPage::ExchangeCheck(CDataExchange* exchange, const BoundControl& control) {
    const int stored = int(FieldNumber(m_pRow, control.field));
    int value = stored;
    DDX_Check(exchange, control.id, value);
    // Only a changed box is written back. A null field reads as 0, so leaving its box unchecked
    // gives 0 against 0 and the field stays null.
    if (exchange->m_bSaveAndValidate && value != stored) {
        const LONG number = value;
        m_pRow->SetValue(control.field, tcInteger, &number, FALSE, TRUE);
    }
}
