/*
 * Moves the position, length, data type and kind of a record-ID info between its row and the page,
 * and locks the first three while C&D records are chosen. ShowPageMarkers sets the first lock from
 * the stored kind, ExchangeKindFields loads or saves the values and then remembers them, and
 * OnKindControlChanged answers a radio button by showing the fixed values or the remembered ones.
 * Those are refreshed by an exchange, not by a click, so text typed since the last exchange is not
 * brought back.
 */
#include "dataformat/ADFRecordIDInfoTabPageGeneral.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "dataformat/ADFGeneralPageForms.h"
#include "dataformat/ADFRecordIDInfoUsage.h"
#include "editor/CtlDataExchange.h"
#include "editor/CtlText.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNCREATE(CADFRecordIDInfoTabPageGeneral, CADFTabPageGeneral)

namespace {
constexpr int kPositionField = 3;
constexpr int kLengthField = 4;
constexpr int kDataTypeField = 5;
constexpr int kIdentifierMarkers[] = {1501, 1829, 1833};
constexpr int kIdentifierControls[] = {CADFRecordIDInfoTabPageGeneral::kPositionEdit,
                                       CADFRecordIDInfoTabPageGeneral::kLengthEdit,
                                       CADFRecordIDInfoTabPageGeneral::kDataTypeCombo};
constexpr LONG kCDRecords = 1;
// Where C&D records carry their identifier, and where a new raw-data info starts.
constexpr const char* kCDPosition = "2";
constexpr const char* kCDLength = "16";
constexpr const char* kStartPosition = "1";
constexpr const char* kStartLength = "1";
constexpr const char* kCharacterType = "CH";

// Gives -1 both for a missing kind and for one that cannot be converted.
LONG RecordType(const CEDIObRow* row) {
    LONG type = -1;
    const void* stored = row->GetValue(adf::kRecordIdTypeField);
    if (stored == nullptr ||
        !ConvertTypedValue(tcInteger, &type, row->GetColumnType(adf::kRecordIdTypeField), stored))
        return -1;
    return type;
}

// Serves both directions. On a save the row is set only if the text differs from the stored one:
// "2" over "2" leaves it alone, "3" over "2" sets it.
void ExchangeText(CDataExchange* exchange, int controlId, CEDIObRow* row, int field, bool list) {
    const std::string stored = CtlFieldText(row, field);
    std::string text = stored;
    if (list)
        DDX_CtlCBString(exchange, controlId, text);
    else
        DDX_Text(exchange, controlId, text);
    if (exchange->m_bSaveAndValidate && text != stored)
        row->SetValue(field, tcText, &text, FALSE, TRUE);
}
} // namespace

CADFRecordIDInfoTabPageGeneral::CADFRecordIDInfoTabPageGeneral()
    : CADFTabPageGeneral(adf::kRecordIdInfoGeneralPage) {}

BOOL CADFRecordIDInfoTabPageGeneral::IsChecked(int radioId) {
    CCtlBoundButton* radio = Button(radioId);
    return radio != nullptr && radio->GetCheck() == BST_CHECKED;
}

BOOL CADFRecordIDInfoTabPageGeneral::AllowIdentifierFields(BOOL allow) {
    for (const int marker : kIdentifierMarkers)
        ShowMarker(marker, allow);
    // Stops at the first control that cannot be switched and returns what FailEditor gives;
    // callers must then leave the page alone.
    for (const int control : kIdentifierControls)
        if (!SetControlReadOnly(control, !allow))
            return FailEditor();
    return TRUE;
}

void CADFRecordIDInfoTabPageGeneral::ShowIdentifier(const std::string& position, const std::string& length,
                                                    const std::string& type) {
    SetDlgItemText(kPositionEdit, position);
    SetDlgItemText(kLengthEdit, length);
    if (CCtlBoundComboBox* combo = Combo(kDataTypeCombo))
        combo->SelectString(-1, type);
}

void CADFRecordIDInfoTabPageGeneral::RememberIdentifier() {
    m_position = CtlFieldText(m_pRow, kPositionField);
    m_length = CtlFieldText(m_pRow, kLengthField);
    m_dataType = CtlFieldText(m_pRow, kDataTypeField);
}

void CADFRecordIDInfoTabPageGeneral::ShowPageMarkers(BOOL editable) {
    // Run before the load exchange: the stored kind decides, not the buttons.
    const BOOL isNew = m_pDocument == nullptr || m_pDocument->GetAction() == CEDIObManager::actionNew;
    // Hides the markers only; the controls' read-only state is not touched here.
    if (!editable) {
        for (const int marker : kIdentifierMarkers)
            ShowMarker(marker, FALSE);
        return;
    }
    // A new info, or a page without a document, starts locked. A stored info without a kind gives
    // -1, which is not kCDRecords, so its fields start open.
    AllowIdentifierFields(!isNew && m_pRow != nullptr && RecordType(m_pRow) != kCDRecords);
}

void CADFRecordIDInfoTabPageGeneral::ExchangeKindFields(CDataExchange* exchange) {
    if (m_pRow == nullptr)
        return;
    // A new info shows neither kind nor identifier until one is chosen.
    const BOOL isNew = m_pDocument != nullptr && m_pDocument->GetAction() == CEDIObManager::actionNew;
    // The controls are left untouched, but the row's values are still remembered for the first
    // click on raw data. A save of a new info takes the full exchange below.
    if (!exchange->m_bSaveAndValidate && isNew) {
        RememberIdentifier();
        return;
    }
    ExchangeText(exchange, kPositionEdit, m_pRow, kPositionField, false);
    ExchangeText(exchange, kLengthEdit, m_pRow, kLengthField, false);
    ExchangeText(exchange, kDataTypeCombo, m_pRow, kDataTypeField, true);
    const LONG stored = RecordType(m_pRow);
    // The button's index is itself the stored kind: counted from kRawDataRadio, the C&D button is
    // 1, the value of kCDRecords. The order of the buttons must keep matching the stored values.
    int checked = int(stored);
    DDX_CtlRadio(exchange, kRawDataRadio, checked);
    if (exchange->m_bSaveAndValidate && checked != stored) {
        const LONG type = checked;
        m_pRow->SetValue(adf::kRecordIdTypeField, tcInteger, &type, FALSE, TRUE);
    }
    RememberIdentifier();
}

void CADFRecordIDInfoTabPageGeneral::OnKindControlChanged(int controlId) {
    if (controlId != kCDRecordsRadio && controlId != kRawDataRadio)
        return;
    if (IsChecked(kCDRecordsRadio)) {
        if (!AllowIdentifierFields(FALSE))
            return;
        ShowIdentifier(kCDPosition, kCDLength, kCharacterType);
        // A combo choice made in code sends no selection notice in Windows, so the column is
        // marked as modified explicitly.
        m_pRow->SetColumnModified(kDataTypeField, TRUE);
    }
    if (!IsChecked(kRawDataRadio))
        return;
    if (!AllowIdentifierFields(TRUE))
        return;
    // The position alone decides. With 5 and 3 remembered, C&D shows 2 and 16, and going back
    // shows 5 and 3 again. Once C&D values have been saved, 2 and 16 are the remembered ones.
    if (m_position.empty())
        ShowIdentifier(kStartPosition, kStartLength, kCharacterType);
    else
        ShowIdentifier(m_position, m_length, m_dataType);
}

BOOL CADFRecordIDInfoTabPageGeneral::BuildUsageQueries(std::vector<std::unique_ptr<CQuery>>& queries) {
    return QueryRecordIDInfoUsages(m_pObject->GetLogicalDB(), CtlFieldText(m_pRow, 0), queries);
}
