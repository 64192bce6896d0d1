/*
 * Runs the General page that segments and data elements share: dictionary, id, description and
 * purpose, with the control ids and field numbers that differ taken from a layout. LoadPage binds
 * the controls to the row, gives a new object its first dictionary, and then lets the derived page
 * load its own fields. The dictionary also goes to the part object as the working dictionary, at
 * loading and at each choice. Whether the key can be changed depends on the edit state, on the
 * object being new, and on whether members have been inserted.
 */
#include "standards/StdPartTabPageGeneral.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "services/MessageLog.h"
#include "services/ObjectNotice.h"
#include "standards/FieldExchange.h"
#include "standards/PageFailure.h"
#include "standards/StandardsKinds.h"
#include "standards/StdPartFields.h"
#include "standards/StdPartObject.h"

IMPLEMENT_DYNAMIC(CStdPartTabPageGeneral, CEDIEditTabPage)

namespace {
constexpr const char* kModule = "stdpartgeneral";
// The page's internal error numbers: attaching its controls, switching them, loading the page.
constexpr int kAttachFailed = 8;
constexpr int kSwitchFailed = 9;
constexpr int kLoadFailed = 10;
constexpr UINT kNoDictionary = 15217;
} // namespace

CStdPartTabPageGeneral::CStdPartTabPageGeneral(const GeneralLayout& layout) : m_layout(layout) {
    MapCommand(
        kDictionaryCombo, [this] { OnDictionaryDropDown(); }, CBN_DROPDOWN);
    MapCommand(
        kDictionaryCombo, [this] { OnDictionaryChosen(); }, CBN_SELCHANGE);
}

// Gives nullptr without an object or for one of another class; callers then leave the working
// dictionary alone.
CStdPartObject* CStdPartTabPageGeneral::GetPartObject() const {
    return dynamic_cast<CStdPartObject*>(m_pObject);
}

BOOL CStdPartTabPageGeneral::OnInitDialog() {
    // The chain stops at the first control that cannot be attached, and the page fails before the
    // base class initialises.
    const BOOL attached = m_dictionaryCombo.Attach(kDictionaryCombo, this, kCtlWriteThrough) &&
                          m_idEdit.Attach(m_layout.idEdit, this, kCtlUpperCase | kCtlWriteThrough) &&
                          m_descriptionEdit.Attach(kDescriptionEdit, this, 0) &&
                          m_purposeEdit.Attach(kPurposeEdit, this, 0);
    if (!attached)
        return FailPage(*this, kAttachFailed);
    if (!CEDIEditTabPage::OnInitDialog())
        return FALSE;
    // Without its markers the page still works: the user is told and goes on.
    if (!m_dictionaryMarker.Load(kDictionaryMarker, this) || !m_idMarker.Load(m_layout.idMarker, this))
        GetMessageLog().ReportMessage(kModule, __LINE__, 15040);
    return TRUE;
}

// Only the names in the combo box are kept. Needs a row, which both callers check first.
BOOL CStdPartTabPageGeneral::FillDictionaries() {
    CEDIObject* dictionaries = nullptr;
    std::vector<CEDIObRow*> rows;
    const BOOL filled = LoadChildCombo(m_layout.dictionariesRelation, dictionaries, rows, m_dictionaryCombo,
                                       stdkind::kDictNameField, TRUE);
    // Runs after a failed load too, as some rows may have been read by then.
    for (CEDIObRow* row : rows)
        delete row;
    // Taken off the row before it is deleted, so the row keeps no pointer to it and a later fill
    // can read the relation afresh.
    delete m_pRow->TakeChildObject(m_layout.dictionariesRelation);
    // After a failure the flag stays FALSE and the next drop-down tries again.
    m_bDictionariesLoaded = filled;
    return filled;
}

// The list must hold at least one entry, which LoadPage checks. An existing selection is kept;
// otherwise the first entry is taken and stored in the row.
BOOL CStdPartTabPageGeneral::ChooseFirstDictionary() {
    if (m_dictionaryCombo.GetCurSel() < 0) {
        m_dictionaryCombo.SetCurSel(0);
        UpdateData(TRUE);
    }
    std::string dictionary;
    m_dictionaryCombo.GetLBText(m_dictionaryCombo.GetCurSel(), dictionary);
    return m_pRow->SetValue(stdpart::kDictionaryField, tcText, &dictionary, TRUE, TRUE);
}

BOOL CStdPartTabPageGeneral::LoadPage() {
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr)
        return FailPage(*this, kLoadFailed);
    const BOOL bound =
        m_dictionaryCombo.SetBinding(m_pDocument, m_pObject, m_pRow, stdpart::kDictionaryField, TRUE) &&
        m_idEdit.AddBinding(m_pDocument, m_pObject, m_pRow, stdpart::kIdField, TRUE, TRUE) &&
        m_descriptionEdit.AddBinding(m_pDocument, m_pObject, m_pRow, m_layout.descriptionField, TRUE, TRUE) &&
        m_purposeEdit.AddBinding(m_pDocument, m_pObject, m_pRow, m_layout.purposeField, TRUE, TRUE);
    if (!bound)
        return FailPage(*this, kLoadFailed);
    // Drops the lock that an inserted member put on the dictionary, so it does not outlast a
    // reload.
    m_bMemberInserted = FALSE;
    UpdateData(FALSE);
    // A stored object skips this: its list is filled when the user first opens it.
    if (m_pDocument->IsNewObject()) {
        if (!FillDictionaries())
            return FailPage(*this, kLoadFailed);
        // A new object cannot have a key without a dictionary, so the user is told and the editor
        // closes. This is not reported as a page failure.
        if (m_dictionaryCombo.GetCount() == 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kNoDictionary);
            if (CEDIEditTabView* view = GetEditView())
                view->CloseEditor();
            return FALSE;
        }
        if (!ChooseFirstDictionary())
            return FailPage(*this, kLoadFailed);
    }
    if (!LoadKindFields())
        return FailPage(*this, kLoadFailed);
    // Must follow the choice of the first dictionary, or a new object's working dictionary would
    // be empty and member rows inserted later would get no dictionary.
    if (CStdPartObject* part = GetPartObject())
        part->SetWorkingDictionary(CtlFieldText(m_pRow, stdpart::kDictionaryField));
    // Cleared last, because loading itself stores the dictionary of a new object and that is no
    // edit by the user.
    m_pDocument->SetModifiedFlag(FALSE);
    m_pObject->CloseSet();
    return TRUE;
}

void CStdPartTabPageGeneral::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    // An exchange may come before the page has a row; only the base class's part runs then.
    if (m_pRow == nullptr)
        return;
    ExchangeFieldCombo(exchange, kDictionaryCombo, m_pRow, stdpart::kDictionaryField);
    ExchangeFieldText(exchange, int(m_layout.idEdit), m_pRow, stdpart::kIdField);
    ExchangeFieldText(exchange, kDescriptionEdit, m_pRow, m_layout.descriptionField);
    ExchangeFieldText(exchange, kPurposeEdit, m_pRow, m_layout.purposeField);
}

void CStdPartTabPageGeneral::OnDictionaryDropDown() {
    if (m_bDictionariesLoaded || m_pRow == nullptr)
        return;
    // Read from the row before the list is refilled, so that the same dictionary can be selected
    // again afterwards.
    const std::string chosen = CtlFieldText(m_pRow, stdpart::kDictionaryField);
    if (!FillDictionaries()) {
        FailPage(*this, kLoadFailed);
        return;
    }
    m_dictionaryCombo.SelectString(-1, chosen);
}

// Without a selection the working dictionary becomes empty.
void CStdPartTabPageGeneral::OnDictionaryChosen() {
    if (CStdPartObject* part = GetPartObject()) {
        std::string chosen;
        if (m_dictionaryCombo.GetCurSel() >= 0)
            m_dictionaryCombo.GetLBText(m_dictionaryCombo.GetCurSel(), chosen);
        part->SetWorkingDictionary(chosen);
    }
}

// Only marks the list as stale when a dictionary of the same database changes; the next drop-down
// reads it again. The entries already shown stay until then.
void CStdPartTabPageGeneral::OnObjectNotify(const ObjectNotice* notice) {
    if (notice == nullptr || notice->kind != ObjectNotice::recordChanged || m_pObject == nullptr)
        return;
    const auto* change = static_cast<const CObjectChange*>(notice->data);
    if (change != nullptr && change->m_nObjectType == stdkind::kDictionary &&
        change->m_pSystem == m_pObject->GetLogicalDB())
        m_bDictionariesLoaded = FALSE;
}

// Inserted member rows carry the dictionary that was current at the time, so it must not change
// under them. Members that were merely loaded lock nothing here.
void CStdPartTabPageGeneral::OnMembersPresent(BOOL inserted) {
    if (!inserted)
        return;
    m_bMemberInserted = TRUE;
    if (!m_dictionaryCombo.SetReadOnly(TRUE))
        FailPage(*this, kSwitchFailed);
}

// The markers show only while the key is open for input.
void CStdPartTabPageGeneral::LockKeyFields(BOOL lock) {
    CEDIEditTabPage::LockKeyFields(lock);
    m_dictionaryMarker.Show(!lock);
    m_idMarker.Show(!lock);
    // After an insert the two fields part ways: with lock FALSE the id opens but the dictionary
    // stays read-only.
    if (!m_dictionaryCombo.SetReadOnly(lock || m_bMemberInserted) || !m_idEdit.SetReadOnly(lock))
        FailPage(*this, kSwitchFailed);
}

// Description and purpose follow the edit state alone, while the key opens only for a new object:
// an editable stored object still has its dictionary and id locked.
void CStdPartTabPageGeneral::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    if (!m_descriptionEdit.SetReadOnly(!editable) || !m_purposeEdit.SetReadOnly(!editable)) {
        FailPage(*this, kSwitchFailed);
        return;
    }
    LockKeyFields(!editable || (m_pDocument != nullptr && !m_pDocument->IsNewObject()));
}
