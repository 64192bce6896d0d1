/*
 * Runs a usage copy dialog from a form that names its controls and row fields. Ask must set the
 * object and row before DoModal, because OnInitDialog attaches and binds the controls to them. The
 * nickname partners are read later, when a list is first dropped down. OK stores the controls in
 * the row, runs the derived class's PrepareCopy and then confirms the copy key, closing only if
 * all three succeed.
 */
#include "partner/CopyUsageDlg.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "objmgr/EDIObManager.h"
#include "partner/ConfirmCopyKey.h"
#include "partner/PartnerNicknames.h"

namespace {
constexpr int kOpenFailed = 3;
constexpr int kNameColumn = 0;

std::string SelectedText(const CComboBox& combo) {
    std::string text;
    const int selected = combo.GetCurSel();
    if (selected >= 0)
        combo.GetLBText(selected, text);
    return text;
}

BOOL StoreText(CEDIObRow* row, int field, const std::string& text) {
    if (!row->SetValue(field, tcText, &text, FALSE, TRUE))
        return FALSE;
    // Marked even when the text equals what the row held, so an unedited value counts as modified
    // too.
    row->SetColumnModified(field, TRUE);
    return TRUE;
}
} // namespace

// The form is kept by reference, so it must outlive the dialog. Each handler captures its list's
// index, which later selects the entry in m_nicknames, m_loaded and the form's nicknames alike.
CCopyUsageDlg::CCopyUsageDlg(const UsageCopyForm& form) : CDialog(form.templateId, nullptr), m_form(form) {
    for (std::size_t i = 0; i < form.nicknames.size(); ++i)
        MapCommand(
            UINT(form.nicknames[i].control), [this, i] { OnNicknameDropDown(i); }, CBN_DROPDOWN);
}

CCopyUsageDlg::~CCopyUsageDlg() = default;

int CCopyUsageDlg::Ask(CEDIObject& object, CEDIObRow& row) {
    m_pDocument = dynamic_cast<CEDIObManager*>(object.GetManager());
    m_pObject = &object;
    m_pRow = &row;
    const INT_PTR result = DoModal();
    // Every other result, including DoModal's own -1 when the dialog cannot be created, becomes 3.
    return result == IDOK || result == IDCANCEL ? int(result) : kOpenFailed;
}

BOOL CCopyUsageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    BOOL attached = FALSE;
    // An exception while attaching counts as a failed setup and ends the dialog with 3, instead of
    // leaving the message handler.
    try {
        attached = AttachControls();
    } catch (...) {
        attached = FALSE;
    }
    if (!attached)
        EndDialog(kOpenFailed);
    return TRUE;
}

BOOL CCopyUsageDlg::AttachControls() {
    if (m_pObject == nullptr || m_pRow == nullptr)
        return FALSE;
    const std::string map = CtlFieldText(m_pRow, m_form.map.field);
    if (!m_map.Attach(m_form.map.control, this, kCtlWriteThrough) ||
        !m_map.FillFromChildRows(m_pRow, m_form.mapRelation, kNameColumn, TRUE))
        return FALSE;
    // A map the list does not hold gives -1, which selects nothing; OK then stores an empty map
    // name.
    m_map.SetCurSel(m_map.FindStringExact(-1, map));
    if (!m_map.SetBinding(m_pDocument, m_pObject, m_pRow, m_form.map.field, TRUE))
        return FALSE;
    for (const UsageCopyControl& desc : m_form.edits) {
        auto edit = std::make_unique<CCtlBoundEdit>();
        if (!edit->Attach(desc.control, this, kCtlWriteThrough))
            return FALSE;
        edit->SetWindowText(CtlFieldText(m_pRow, desc.field));
        if (!edit->AddBinding(m_pDocument, m_pObject, m_pRow, desc.field, TRUE, TRUE))
            return FALSE;
        m_edits.push_back(std::move(edit));
    }
    for (const UsageCopyNicknames& desc : m_form.nicknames) {
        auto combo = std::make_unique<CCtlBoundComboBox>();
        if (!combo->Attach(desc.control, this, kCtlWriteThrough))
            return FALSE;
        // The current nickname is listed before the partners are read, so that the list shows it.
        const std::string nickname = CtlFieldText(m_pRow, desc.field);
        if (!nickname.empty())
            combo->SetCurSel(combo->AddString(nickname));
        if (!combo->SetBinding(m_pDocument, m_pObject, m_pRow, desc.field, TRUE))
            return FALSE;
        m_nicknames.push_back(std::move(combo));
        // Pushed together with the combo, so both vectors keep the form's order and length.
        m_loaded.push_back(FALSE);
    }
    CenterWindow();
    return TRUE;
}

void CCopyUsageDlg::OnNicknameDropDown(std::size_t list) {
    if (list >= m_nicknames.size() || m_loaded[list])
        return;
    CCtlBoundComboBox& combo = *m_nicknames[list];
    // The choice is kept as text because filling the list can move it to another index.
    const std::string chosen = SelectedText(combo);
    // The fill's result is the loaded flag, so a failed read is tried again at the next drop-down.
    m_loaded[list] = FillPartnerNicknames(m_pObject->GetLogicalDB(), combo, m_form.nicknames[list].where,
                                          kAnyKnownEntries);
    combo.SetCurSel(chosen.empty() ? -1 : combo.FindStringExact(-1, chosen));
}

// A failure part way leaves the earlier fields written; the dialog stays open and the next OK
// writes them all again.
BOOL CCopyUsageDlg::StoreControls() {
    if (!StoreText(m_pRow, m_form.map.field, SelectedText(m_map)))
        return FALSE;
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        if (!StoreText(m_pRow, m_form.edits[i].field, CtlGetWindowText(*m_edits[i])))
            return FALSE;
    for (std::size_t i = 0; i < m_nicknames.size(); ++i)
        if (!StoreText(m_pRow, m_form.nicknames[i].field, SelectedText(*m_nicknames[i])))
            return FALSE;
    // The copy starts inactive.
    const LONG inactive = 0;
    return m_pRow->SetValue(m_form.activeField, tcInteger, &inactive, TRUE, TRUE);
}

void CCopyUsageDlg::OnOK() {
    // Storing comes first because PrepareCopy works on the row, not on the controls.
    if (m_pObject == nullptr || !StoreControls() || !PrepareCopy())
        return;
    if (ConfirmCopyKey(*m_pObject, *m_pRow))
        EndDialog(IDOK);
}
