/*
 * Edits the raw-data columns of a format in combo boxes, one for each entry of
 * kADFRawDataControls, whose index also selects the entry in m_combos and m_loaded. LoadPage binds
 * the combos to the row, DoDataExchange moves the texts, and OnDropDownList reads the names when a
 * list is opened. An m_loaded flag says that a list is still current; LoadPage and OnObjectNotify
 * clear it when the names may have changed.
 */
#include "dataformat/ADFHeaderTabPageRaw.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "core/TypedValue.h"
#include "dataformat/ADFRawDataControls.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlDataExchange.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"
#include "services/ObjectNotice.h"

#include <vector>

IMPLEMENT_DYNCREATE(CADFHeaderTabPageRaw, CEDIEditTabPage)

namespace {
// The format's records (with its record-ID info) and the fields of its dictionary, in name order.
constexpr int kRecordsRelation = 5;
constexpr int kFieldsRelation = 6;
constexpr int kRecordNameField = adf::kRecordNameField;
constexpr int kFieldNameField = adf::kFieldNameField;
} // namespace

CADFHeaderTabPageRaw::CADFHeaderTabPageRaw() {
    m_nIDTemplate = kDialogId;
    // The index is captured by value, so each handler keeps its own after the loop has ended.
    for (int i = 0; i < kControlCount; ++i)
        MapCommand(
            UINT(kADFRawDataControls[i].id), [this, i] { OnDropDownList(i); }, CBN_DROPDOWN);
}

// Returns FALSE in every case, so a caller can close the editor and report its own failure in one
// statement.
BOOL CADFHeaderTabPageRaw::FailEditor() {
    if (CEDIEditTabView* view = GetEditView())
        view->CloseEditor();
    return FALSE;
}

BOOL CADFHeaderTabPageRaw::OnInitDialog() {
    for (int i = 0; i < kControlCount; ++i)
        if (!m_combos[std::size_t(i)].Attach(UINT(kADFRawDataControls[i].id), this, kCtlDeleteClears))
            return FailEditor();
    return CEDIEditTabPage::OnInitDialog();
}

BOOL CADFHeaderTabPageRaw::LoadPage() {
    // The earlier format's row goes with Move Next: clearing the combos must not write into it.
    Bind(nullptr);
    BOOL loaded = CEDIEditTabPage::LoadPage() && m_pRow != nullptr;
    if (loaded)
        Bind(m_pRow);
    if (loaded) {
        // Lists read for another format's dictionary or record-ID info would offer that one's names.
        const std::string listsFor = CtlFieldText(m_pRow, adf::kDictionaryField) + '\n' +
                                     CtlFieldText(m_pRow, adf::kRecordIdInfoField);
        if (listsFor != m_listsFor) {
            m_loaded.fill(FALSE);
            for (CCtlBoundComboBox& combo : m_combos)
                combo.ResetContent();
            m_listsFor = listsFor;
        }
    }
    if (m_pObject != nullptr)
        m_pObject->CloseSet();
    return loaded || FailEditor();
}

// A null row takes the bindings off all combos; a row puts them on, each for its own column.
void CADFHeaderTabPageRaw::Bind(CEDIObRow* row) {
    for (int i = 0; i < kControlCount; ++i)
        m_combos[std::size_t(i)].SetBinding(m_pDocument, m_pObject, row, kADFRawDataControls[i].field,
                                            row != nullptr);
}

void CADFHeaderTabPageRaw::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    if (m_pRow == nullptr)
        return;
    // Showing the row is no change of it.
    if (!exchange->m_bSaveAndValidate)
        Bind(nullptr);
    for (int i = 0; i < kControlCount; ++i) {
        const int field = kADFRawDataControls[i].field;
        const std::string stored = CtlFieldText(m_pRow, field);
        // On a load the stored text goes to the combo; on a save the exchange replaces it with the
        // combo's text. Only a difference is written, so an untouched combo sets no value in the
        // row.
        std::string text = stored;
        DDX_CtlCBString(exchange, kADFRawDataControls[i].id, text);
        if (exchange->m_bSaveAndValidate && text != stored)
            m_pRow->SetValue(field, tcText, &text, FALSE, TRUE);
    }
    if (!exchange->m_bSaveAndValidate)
        Bind(m_pRow);
}

void CADFHeaderTabPageRaw::LockKeyFields(BOOL lock) {
    CEDIEditTabPage::LockKeyFields(lock);
}

void CADFHeaderTabPageRaw::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    for (CCtlBoundComboBox& combo : m_combos)
        if (!combo.SetReadOnly(!editable)) {
            // The editor is closing, so the remaining combos and the key lock are left as they
            // are.
            FailEditor();
            return;
        }
    LockKeyFields(!editable || (m_pDocument != nullptr && !m_pDocument->IsNewObject()));
}

void CADFHeaderTabPageRaw::OnDropDownList(int index) {
    CCtlBoundComboBox& combo = m_combos[std::size_t(index)];
    if (m_loaded[std::size_t(index)] || m_pObject == nullptr || m_pRow == nullptr)
        return;
    CEDILogicalDB* system = m_pObject->GetLogicalDB();
    if (system == nullptr)
        return;
    // Taken before the connection check, so that the comparison at the end shows whether the check
    // itself changed the number of logons.
    const int logons = system->GetLogonCount();
    const BOOL connected = system->CheckConnection();
    if (connected) {
        const bool records = kADFRawDataControls[index].records;
        const int relation = records ? kRecordsRelation : kFieldsRelation;
        const std::string shown = CtlFieldText(m_pRow, kADFRawDataControls[index].field);
        CEDIObject* child = nullptr;
        std::vector<CEDIObRow*> rows;
        const BOOL filled =
            LoadChildCombo(relation, child, rows, combo, records ? kRecordNameField : kFieldNameField, TRUE);
        // The rows and the child object that the load left on the format's row are freed here,
        // before the result is tested, so a failed fill releases them as well.
        for (CEDIObRow* row : rows)
            delete row;
        delete m_pRow->TakeChildObject(relation);
        if (!filled) {
            FailEditor();
            return;
        }
        // The stored choice stays shown, listed or not; filling chooses nothing the user has not picked.
        int found = shown.empty() ? CB_ERR : combo.FindStringExact(-1, shown);
        if (!shown.empty() && found == CB_ERR)
            found = combo.AddString(shown);
        combo.SetCurSel(found);
        // Set only after a complete fill, so an attempt without a connection is made again at the
        // next opening.
        m_loaded[std::size_t(index)] = TRUE;
    }
    // Posted, not sent, so the combo handles the message after this handler has returned; it
    // carries whether the connection stands.
    if (system->GetLogonCount() != logons)
        combo.PostMessage(kCtlReopenList, WPARAM(connected));
}

void CADFHeaderTabPageRaw::OnObjectNotify(const ObjectNotice* notice) {
    CEDIEditTabPage::OnObjectNotify(notice);
    if (notice == nullptr || notice->kind != ObjectNotice::recordChanged || m_pObject == nullptr)
        return;
    const auto* change = static_cast<const CObjectChange*>(notice->data);
    // A change in another logical database says nothing about the names listed here.
    if (change == nullptr || change->m_pSystem != m_pObject->GetLogicalDB())
        return;
    for (int i = 0; i < kControlCount; ++i) {
        const ADFRawDataControl& control = kADFRawDataControls[i];
        const int kind = change->m_nObjectType;
        // A dictionary change makes every list stale, a record or field change only those flagged
        // for it. Nothing is read here; the list is filled again when it is next opened.
        if (kind == adf::kDictionaryKind || (kind == adf::kRecordKind && control.staleByRecord) ||
            (kind == adf::kFieldKind && control.staleByField))
            m_loaded[std::size_t(i)] = FALSE;
    }
}
