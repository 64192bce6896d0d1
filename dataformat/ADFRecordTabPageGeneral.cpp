/*
 * Opens or closes a record's Record ID field according to the record-ID info its row names.
 * Loading the page and choosing another info both run FollowRecordIdInfo, which reads the info
 * afresh each time; a save leaves the field's state alone.
 */
#include "dataformat/ADFRecordTabPageGeneral.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "dataformat/ADFGeneralPageForms.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNCREATE(CADFRecordTabPageGeneral, CADFTabPageGeneral)

namespace {
// The record's own record-ID info row.
constexpr int kRecordIdInfoRelation = 2;
} // namespace

CADFRecordTabPageGeneral::CADFRecordTabPageGeneral() : CADFTabPageGeneral(adf::kRecordGeneralPage) {}

BOOL CADFRecordTabPageGeneral::FollowRecordIdInfo() {
    CEDIObject* infos = nullptr;
    CEDIObRow* info = nullptr;
    if (!ReadFirstChildRow(m_pRow, kRecordIdInfoRelation, infos, info, FALSE))
        return FALSE;
    // Raw data is the fallback: without an info row, a stored type or a type that converts, the
    // Record ID stays open for typing.
    LONG type = adf::kRawData;
    const void* stored = info != nullptr ? info->GetValue(adf::kRecordIdTypeField) : nullptr;
    if (stored != nullptr && !ConvertTypedValue(tcInteger, &type, info->GetColumnType(adf::kRecordIdTypeField),
                                                stored))
        type = adf::kRawData;
    // Read for this decision only: a later choice reads the info it names.
    delete m_pRow->TakeChildObject(kRecordIdInfoRelation);
    const BOOL typed = type == adf::kRawData;
    if (CCtlBoundEdit* recordId = Edit(adf::kRecordIdEdit))
        recordId->EnableWindow(typed);
    ShowMarker(adf::kRecordIdMarker, typed);
    return TRUE;
}

void CADFRecordTabPageGeneral::ExchangeKindFields(CDataExchange* exchange) {
    if (!exchange->m_bSaveAndValidate && m_pRow != nullptr)
        FollowRecordIdInfo();
}

void CADFRecordTabPageGeneral::OnKindControlChanged(int controlId) {
    // The info is looked up through m_pRow, so the row must already hold the new choice here.
    if (controlId == adf::general::kRecordIdInfoCombo && m_pRow != nullptr)
        FollowRecordIdInfo();
}
