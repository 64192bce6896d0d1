/*
 * Edits the attribute row that hangs below an envelope standard's header row. OnInitDialog
 * attaches the controls; LoadPage fills the delimiter lists, opens the row and binds the controls
 * to it; DoDataExchange then carries values both ways, storing only those that changed. Two tables
 * pair the combos with their fields, and a combo's position in its table is its index in the
 * matching member array. Segment lists are read late, on a drop-down, with a flag per combo that
 * prevents a second read. While there is no attribute row the exchange does nothing and
 * SetEditable keeps the controls read-only.
 */
#include "standards/EnvTabPageAttr.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "editor/SeparatorNames.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"
#include "services/MessageLog.h"
#include "services/ObjectNotice.h"
#include "standards/EnvelopeAttributeFields.h"
#include "standards/FieldExchange.h"
#include "standards/PageFailure.h"
#include "standards/StandardsKinds.h"
#include "standards/StdEnvelopeObject.h"
#include "standards/StdPartFields.h"

#include <algorithm>

// Supplies the runtime class through which the page can be created by name, which is why the
// constructor takes no arguments.
IMPLEMENT_DYNCREATE(CEnvTabPageAttr, CEDIEditTabPage)

namespace {
constexpr const char* kModule = "envpage";
// Reported by LoadPage when a stored standard's attribute row cannot be opened. That path does not
// go through FailPage.
constexpr UINT kNoAttributeRow = 15219;
// The page's internal error numbers: setting up or binding its controls, and switching them.
constexpr int kSetUpFailed = 8;
constexpr int kSwitchFailed = 9;

using Page = CEnvTabPageAttr;
struct BoundCombo {
    int comboId;
    int field;
};
// The delimiter combos in the page's order, and the envelope segment combos.
constexpr std::array<BoundCombo, Page::kDelimiterCount> kDelimiterCombos = {{
    {Page::kSegmentIdSeparatorCombo, envfield::kSegmentIdSeparator},
    {Page::kRepetitionSeparatorCombo, envfield::kRepetitionSeparator},
    {Page::kSegmentTerminatorCombo, envfield::kSegmentTerminator},
    {Page::kElementDelimiterCombo, envfield::kElementDelimiter},
    {Page::kSubelementDelimiterCombo, envfield::kSubelementDelimiter},
    {Page::kReleaseCharacterCombo, envfield::kReleaseCharacter},
}};
// A position here is also the index into m_segmentCombos and m_segmentListFilled. Position 0 has
// to stay the delimiter segment: OnInitDialog attaches it by that index with its own flags, and
// OnObjectNotify clears its flag by number.
constexpr std::array<BoundCombo, Page::kSegmentComboCount> kSegmentCombos = {{
    {Page::kDelimiterSegmentCombo, envfield::kDelimiterSegment},
    {Page::kGroupHeaderCombo, envfield::kGroupHeader},
    {Page::kGroupTrailerCombo, envfield::kGroupTrailer},
    {Page::kTransactionHeaderCombo, envfield::kTransactionHeader},
    {Page::kTransactionTrailerCombo, envfield::kTransactionTrailer},
}};
constexpr const char* kDecimalNotations[] = {".", ",", nullptr};

// The stored byte of a one-byte column, -1 when it holds none.
int StoredByte(const CEDIObRow* row, int field) {
    // Only the first byte counts. As an int it lies in 0 to 255, so -1 cannot be mistaken for a
    // stored code.
    const auto* bytes = static_cast<const TypedBytes*>(row->GetValue(field));
    return bytes != nullptr && !bytes->empty() ? int(bytes->front()) : -1;
}

// The flag as a number; a column without a value, or with one that does not convert to an integer,
// counts as 0.
LONG StoredFlag(const CEDIObRow* row, int field) {
    LONG value = 0;
    const void* stored = row->GetValue(field);
    if (stored != nullptr && !ConvertTypedValue(tcInteger, &value, row->GetColumnType(field), stored))
        value = 0;
    return value;
}
} // namespace

CEnvTabPageAttr::CEnvTabPageAttr() {
    // Each handler holds its own copy of the id, as the loop variable is gone by the time a list
    // drops down. The id lets one method serve all the segment combos.
    for (const BoundCombo& combo : kSegmentCombos)
        MapCommand(UINT(combo.comboId), [this, id = combo.comboId] { OnSegmentDropDown(id); }, CBN_DROPDOWN);
}

BOOL CEnvTabPageAttr::OnInitDialog() {
    // Tested before each Attach, so the first failure skips the remaining controls and the page
    // fails once, below.
    BOOL attached = TRUE;
    for (std::size_t i = 0; i < kDelimiterCombos.size(); ++i)
        attached = attached && m_delimiters[i].Attach(UINT(kDelimiterCombos[i].comboId), this, kCtlDeleteClears);
    attached = attached && m_decimalNotation.Attach(kDecimalNotationCombo, this, kCtlDeleteClears) &&
               m_segmentCombos[0].Attach(kDelimiterSegmentCombo, this, kCtlDeleteClears | kCtlUpperCase);
    // Starts at 1 because the first combo, attached above, also takes kCtlDeleteClears.
    for (std::size_t i = 1; i < kSegmentCombos.size(); ++i)
        attached = attached && m_segmentCombos[i].Attach(UINT(kSegmentCombos[i].comboId), this, kCtlUpperCase);
    attached = attached && m_groupsOptional.Attach(kGroupsOptionalCheck, this, 0) &&
               m_interchangeHeader.Attach(kInterchangeHeaderEdit, this, kCtlUpperCase) &&
               m_interchangeTrailer.Attach(kInterchangeTrailerEdit, this, kCtlUpperCase) &&
               m_decimalNotation.FillFromStrings(kDecimalNotations, TRUE);
    if (!attached)
        return FailPage(*this, kSetUpFailed);
    return CEDIEditTabPage::OnInitDialog();
}

BOOL CEnvTabPageAttr::FillDelimiterLists() {
    const CEDILogicalDB* system = m_pObject != nullptr ? m_pObject->GetLogicalDB() : nullptr;
    const SeparatorNameTable& names = SeparatorNamesFor(system != nullptr ? system->GetPlatform() : "");
    for (CCtlBoundComboBox& combo : m_delimiters) {
        // Emptied first: a second load would otherwise append the names again. Positions matter
        // because DoDataExchange uses the index as the stored byte, so the name for 0x40 must sit
        // at index 64.
        combo.ResetContent();
        for (const char* name : names)
            if (combo.AddString(name) < 0)
                return FALSE;
    }
    return TRUE;
}

BOOL CEnvTabPageAttr::LoadPage() {
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr)
        return FALSE;
    // Comes before the test for a new standard, so the lists are filled even when there is no row
    // to bind.
    if (!FillDelimiterLists())
        return FailPage(*this, kSetUpFailed);
    // Cleared before the returns below, so that a repeated load cannot leave the page working on
    // the row of an earlier one.
    m_pAttributes = nullptr;
    m_pAttributeRow = nullptr;
    // A standard not stored yet has no attribute row: its import makes it.
    if (m_pDocument != nullptr && m_pDocument->IsNewObject())
        return TRUE;
    const BOOL opened = m_pRow->OpenChildFirstRow(CStdEnvelopeObject::kAttributeRelation, m_pAttributes,
                                                  m_pAttributeRow, FALSE, m_pObject->GetAction(), FALSE,
                                                  nullptr, nullptr);
    // An open that succeeds without finding a row is a failure too. The pointer is reset because
    // the exchange and SetEditable take any non-null value for a usable row.
    if (!opened || m_pAttributeRow == nullptr) {
        m_pAttributeRow = nullptr;
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoAttributeRow);
        return FALSE;
    }
    if (!BindControls())
        return FailPage(*this, kSetUpFailed);
    m_pObject->CloseSet();
    return TRUE;
}

// Needs m_pAttributes and m_pAttributeRow from LoadPage. The first binding that fails stops the
// rest, and LoadPage then closes the editor.
BOOL CEnvTabPageAttr::BindControls() {
    CEDIObject* object = m_pAttributes;
    CEDIObRow* row = m_pAttributeRow;
    BOOL bound = TRUE;
    for (std::size_t i = 0; i < kDelimiterCombos.size(); ++i)
        bound = bound && m_delimiters[i].SetBinding(m_pDocument, object, row, kDelimiterCombos[i].field, TRUE);
    for (std::size_t i = 0; i < kSegmentCombos.size(); ++i)
        bound = bound && m_segmentCombos[i].SetBinding(m_pDocument, object, row, kSegmentCombos[i].field, TRUE);
    return bound && m_decimalNotation.SetBinding(m_pDocument, object, row, envfield::kDecimalNotation, TRUE) &&
           m_groupsOptional.SetBinding(m_pDocument, object, row, envfield::kGroupOptional, TRUE) &&
           m_interchangeHeader.AddBinding(m_pDocument, object, row, envfield::kInterchangeHeader, TRUE, TRUE) &&
           m_interchangeTrailer.AddBinding(m_pDocument, object, row, envfield::kInterchangeTrailer, TRUE, TRUE);
}

void CEnvTabPageAttr::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    CEDIObRow* row = m_pAttributeRow;
    if (row == nullptr)
        return;
    for (std::size_t i = 0; i < kDelimiterCombos.size(); ++i) {
        CCtlBoundComboBox& combo = m_delimiters[i];
        const int field = kDelimiterCombos[i].field;
        // Read in both directions: it is the selection to show when loading and the value to
        // compare with when saving.
        const int stored = StoredByte(row, field);
        if (!exchange->m_bSaveAndValidate) {
            // An empty column gives -1, which leaves the combo without a selection.
            combo.SetCurSel(stored);
            continue;
        }
        // No selection (-1) is saved as code 0. With 0x40 stored and entry 64 still chosen nothing
        // is written; once the selection is cleared, 0 differs from 64 and a single zero byte is
        // stored.
        const int chosen = std::max(combo.GetCurSel(), 0);
        if (chosen != stored) {
            const TypedBytes value{static_cast<BYTE>(chosen)};
            row->SetValue(field, tcBinary, &value, FALSE, TRUE);
        }
    }
    ExchangeFieldCombo(exchange, kDecimalNotationCombo, row, envfield::kDecimalNotation);
    for (const BoundCombo& combo : kSegmentCombos)
        ExchangeFieldCombo(exchange, combo.comboId, row, combo.field);
    ExchangeFieldText(exchange, kInterchangeHeaderEdit, row, envfield::kInterchangeHeader);
    ExchangeFieldText(exchange, kInterchangeTrailerEdit, row, envfield::kInterchangeTrailer);
    const LONG storedFlag = StoredFlag(row, envfield::kGroupOptional);
    int checked = storedFlag != 0 ? 1 : 0;
    DDX_Check(exchange, kGroupsOptionalCheck, checked);
    // Compared as yes or no, not as numbers: a stored 5 shows as checked, and saving it still
    // checked leaves the 5 in place. A write happens only when the user's choice reverses the
    // meaning.
    if (exchange->m_bSaveAndValidate && (checked != 0) != (storedFlag != 0)) {
        const LONG value = checked;
        row->SetValue(envfield::kGroupOptional, tcInteger, &value, FALSE, TRUE);
    }
}

// Writes the index only on a match, so a caller has to test the returned pointer before relying on
// it. An id outside the table gives nullptr.
CCtlBoundComboBox* CEnvTabPageAttr::SegmentCombo(int comboId, int* index) {
    for (std::size_t i = 0; i < kSegmentCombos.size(); ++i) {
        if (kSegmentCombos[i].comboId != comboId)
            continue;
        if (index != nullptr)
            *index = int(i);
        return &m_segmentCombos[i];
    }
    return nullptr;
}

BOOL CEnvTabPageAttr::IsSegmentListFilled(int comboId) const {
    for (std::size_t i = 0; i < kSegmentCombos.size(); ++i)
        if (kSegmentCombos[i].comboId == comboId)
            return m_segmentListFilled[i];
    return FALSE;
}

// Fills a segment list when it is first needed. The flag is raised only after a successful read,
// so a missing connection or a failed read is tried again at the next drop-down.
void CEnvTabPageAttr::OnSegmentDropDown(int comboId) {
    int index = 0;
    CCtlBoundComboBox* combo = SegmentCombo(comboId, &index);
    if (combo == nullptr || m_pRow == nullptr || m_pObject == nullptr || m_segmentListFilled[std::size_t(index)])
        return;
    CEDILogicalDB* system = m_pObject->GetLogicalDB();
    const BOOL connected = system != nullptr && system->CheckConnection();
    if (connected) {
        CEDIObject* child = nullptr;
        std::vector<CEDIObRow*> rows;
        const BOOL filled = LoadChildCombo(CStdEnvelopeObject::kSegmentRelation, child, rows, *combo,
                                           stdpart::kIdField, TRUE);
        // The rows are this method's to free, as only the strings in the combo are needed. They go
        // before the result is tested, so a failed fill does not leave them behind.
        for (CEDIObRow* row : rows)
            delete row;
        if (!filled)
            return;
        m_segmentListFilled[std::size_t(index)] = TRUE;
    }
    // Posted, not sent, so the combo handles it after this notification has returned. Nothing is
    // posted while the focus is already in the combo or its embedded edit; the parameter says
    // whether the system was connected.
    CWnd* focus = CWnd::GetFocus();
    if (focus != combo && (focus == nullptr || focus != combo->GetEmbeddedEdit()))
        combo->PostMessage(kCtlReopenList, WPARAM(connected));
}

void CEnvTabPageAttr::OnObjectNotify(const ObjectNotice* notice) {
    CEDIEditTabPage::OnObjectNotify(notice);
    if (notice == nullptr || notice->kind != ObjectNotice::recordChanged || m_pObject == nullptr)
        return;
    // The notice's data is read as a CObjectChange only now that its kind is known to be
    // recordChanged.
    const auto* change = static_cast<const CObjectChange*>(notice->data);
    // Changes on another system or to another type of object leave the flag alone. Lowering it
    // makes the delimiter segment combo read its list again at its next drop-down.
    if (change != nullptr && change->m_pSystem == m_pObject->GetLogicalDB() &&
        change->m_nObjectType == stdkind::kDictionary)
        m_segmentListFilled[0] = FALSE;
}

// Stops at the first control that refuses, leaving those after it as they were; SetEditable then
// gives the page up.
BOOL CEnvTabPageAttr::SetControlsReadOnly(BOOL readOnly) {
    BOOL ok = TRUE;
    for (CCtlBoundComboBox& combo : m_delimiters)
        ok = ok && combo.SetReadOnly(readOnly);
    for (CCtlBoundComboBox& combo : m_segmentCombos)
        ok = ok && combo.SetReadOnly(readOnly);
    return ok && m_decimalNotation.SetReadOnly(readOnly) && m_groupsOptional.SetReadOnly(readOnly) &&
           m_interchangeHeader.SetReadOnly(readOnly) && m_interchangeTrailer.SetReadOnly(readOnly);
}

void CEnvTabPageAttr::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    // Without an attribute row there is nothing to edit.
    if (!SetControlsReadOnly(!editable || m_pAttributeRow == nullptr))
        FailPage(*this, kSwitchFailed);
}
