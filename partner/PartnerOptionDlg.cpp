/*
 * Runs a dialog from a table of controls: the constructor makes a bound edit or combo box for each
 * entry, SetObject builds the scratch row, OnInitDialog attaches and binds the controls, and
 * DoDataExchange moves text between them and the scratch row. SetObject has to come before the
 * dialog opens, because binding happens only when a scratch row exists. m_bReady guards both the
 * exchange and the copy-back, and it is cleared whenever the scratch row is dropped.
 */
#include "partner/PartnerOptionDlg.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "objmgr/EDIObManager.h"
#include "partner/ProfListExchange.h"
#include "platform/ui/DataExchange.h"

CPartnerOptionDlg::CPartnerOptionDlg(const PartnerOptionForm& form)
    : CDialog(form.templateId, nullptr), m_form(form) {
    for (const PartnerOptionControl& desc : form.controls) {
        Control control{&desc, nullptr, nullptr};
        if (desc.entries != nullptr)
            control.combo = std::make_unique<CCtlBoundComboBox>();
        else
            control.edit = std::make_unique<CCtlBoundEdit>();
        m_controls.push_back(std::move(control));
    }
}

CPartnerOptionDlg::~CPartnerOptionDlg() {
    DropScratch();
}

// May run more than once, as OnOK or OnCancel and then the destructor do: the pointer is reset,
// and deleting a null pointer does nothing.
void CPartnerOptionDlg::DropScratch() {
    m_bReady = FALSE;
    delete m_pScratch;
    m_pScratch = nullptr;
}

BOOL CPartnerOptionDlg::SetObject(CEDIObRow* row) {
    DropScratch();
    m_pRow = row;
    m_pObject = row != nullptr ? row->GetObject() : nullptr;
    m_pDocument = m_pObject != nullptr ? dynamic_cast<CEDIObManager*>(m_pObject->GetManager()) : nullptr;
    if (m_pObject == nullptr)
        return FALSE;
    // Read before the scratch row is made, so that later steps can restore the state the partner
    // had on opening.
    m_bWasModified = m_pDocument != nullptr && m_pDocument->IsModified();
    // The copy is a row of the partner's object only so that the controls can bind to it; it is never
    // saved (it is deleted before the dialog closes) and its making leaves the partner unmodified.
    if (!m_pObject->CreateNewRow(m_pScratch, FALSE))
        return FALSE;
    if (!m_pScratch->CopyFrom(*m_pRow)) {
        DropScratch();
        return FALSE;
    }
    m_pScratch->ClearModified();
    return TRUE;
}

BOOL CPartnerOptionDlg::OnInitDialog() {
    for (Control& control : m_controls) {
        const PartnerOptionControl& desc = *control.desc;
        if (control.edit)
            control.edit->Attach(UINT(desc.id), this, desc.style);
        else if (control.combo->Attach(UINT(desc.id), this, desc.style))
            control.combo->FillFromStrings(desc.entries, TRUE);
    }
    CDialog::OnInitDialog();
    // The flag has to be set before UpdateData, since DoDataExchange returns at once while it is
    // unset.
    m_bReady = m_pScratch != nullptr && PrepareControls();
    UpdateData(FALSE);
    // Showing the values marked the bound columns changed: only what the user types from here on is.
    if (m_pScratch != nullptr)
        m_pScratch->ClearModified();
    if (m_pDocument != nullptr && !m_bWasModified)
        m_pDocument->SetModifiedFlag(FALSE);
    return TRUE;
}

// Called only when the scratch row exists, which implies that m_pObject is set. The first control
// that fails to bind ends the loop; m_bReady then stays FALSE, so no values are shown and OK
// stores nothing.
BOOL CPartnerOptionDlg::PrepareControls() {
    const BOOL readOnly = !m_pObject->IsEditable();
    for (Control& control : m_controls) {
        const PartnerOptionControl& desc = *control.desc;
        const BOOL ready =
            control.edit
                ? control.edit->AddBinding(m_pDocument, m_pObject, m_pScratch, desc.field, TRUE, TRUE) &&
                      control.edit->SetReadOnly(readOnly)
                : control.combo->SetBinding(m_pDocument, m_pObject, m_pScratch, desc.field, TRUE) &&
                      control.combo->SetReadOnly(readOnly);
        if (!ready)
            return FALSE;
        if (control.edit && desc.limitToField)
            control.edit->LimitText(m_pObject->GetFieldLength(desc.field, m_pScratch));
    }
    return TRUE;
}

void CPartnerOptionDlg::DoDataExchange(CDataExchange* exchange) {
    if (!m_bReady || m_pScratch == nullptr)
        return;
    for (Control& control : m_controls) {
        const int field = control.desc->field;
        const std::string stored = CtlFieldText(m_pScratch, field);
        std::string text = stored;
        if (control.edit)
            DDX_Text(exchange, control.desc->id, text);
        else
            ExchangeListText(exchange, *control.combo, text);
        // Only a text that differs is stored. A timeout shown as 30 and left at 30 causes no
        // SetValue here, so the exchange gives CopyBack no reason to copy that column.
        if (exchange->m_bSaveAndValidate && text != stored)
            m_pScratch->SetValue(field, tcText, &text, FALSE, TRUE);
    }
}

BOOL CPartnerOptionDlg::CopyBack() {
    const auto copy = [this](int field) {
        // A skipped column counts as success, so the loops below go on to the next field.
        if (!m_pScratch->IsFieldBound(field) || !m_pScratch->IsColumnModified(field))
            return TRUE;
        return m_pRow->SetValue(field, m_pScratch->GetColumnType(field), m_pScratch->GetValue(field), FALSE,
                                m_form.marksModified);
    };
    // The control numbers go back in their own order; the network settings in field order.
    if (m_form.marksModified) {
        for (const PartnerOptionControl& desc : m_form.controls)
            if (!copy(desc.field))
                return FALSE;
        return TRUE;
    }
    // Walks every field of the object, not just those of the form; the lambda passes over the
    // unbound ones.
    for (int field = 0; field < m_pObject->GetFieldCount(); ++field)
        if (!copy(field))
            return FALSE;
    return TRUE;
}

void CPartnerOptionDlg::OnOK() {
    if (m_bReady && m_pScratch != nullptr) {
        UpdateData(TRUE);
        // A failed store leaves the dialog open with the scratch row intact, so the user's entries
        // are still there.
        if (!CopyBack())
            return;
    }
    DropScratch();
    EndDialog(IDOK);
}

void CPartnerOptionDlg::OnCancel() {
    DropScratch();
    // Cleared only if the partner was unmodified on opening; otherwise Cancel would also wipe the
    // mark of earlier edits.
    if (m_pDocument != nullptr && !m_bWasModified)
        m_pDocument->SetModifiedFlag(FALSE);
    EndDialog(IDCANCEL);
}
