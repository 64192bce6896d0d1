/*
 * Adds the functional group to the shared General page and hands the base the ids and fields in
 * which a transaction differs. Each override handles the group's edit and leaves the rest to the
 * base: the edit is attached before the base initialises the dialog, then bound to the row,
 * exchanged with it and switched along with the other fields.
 */
#include "standards/StdTranTabPageGeneral.h"

#include "standards/FieldExchange.h"
#include "standards/PageFailure.h"
#include "standards/StdPartFields.h"

IMPLEMENT_DYNCREATE(CStdTranTabPageGeneral, CStdPartTabPageGeneral)

namespace {
constexpr int kAttachFailed = 8;
constexpr int kSwitchFailed = 9;

using Page = CStdTranTabPageGeneral;
constexpr CStdPartTabPageGeneral::GeneralLayout kTransactionLayout{
    Page::kTransactionEdit, Page::kTransactionMarker, stdpart::kTransactionDictionariesRelation,
    stdpart::kTransactionDescriptionField, stdpart::kTransactionPurposeField};
} // namespace

CStdTranTabPageGeneral::CStdTranTabPageGeneral() : CStdPartTabPageGeneral(kTransactionLayout) {}

BOOL CStdTranTabPageGeneral::OnInitDialog() {
    if (!m_functionalGroupEdit.Attach(kFunctionalGroupEdit, this, 0))
        return FailPage(*this, kAttachFailed);
    return CStdPartTabPageGeneral::OnInitDialog();
}

BOOL CStdTranTabPageGeneral::LoadKindFields() {
    return m_functionalGroupEdit.AddBinding(m_pDocument, m_pObject, m_pRow, stdpart::kFunctionalGroupField,
                                            TRUE, TRUE);
}

void CStdTranTabPageGeneral::DoDataExchange(CDataExchange* exchange) {
    CStdPartTabPageGeneral::DoDataExchange(exchange);
    // Without a row there is nothing to exchange for the group, though the base's exchange has
    // still run.
    if (m_pRow != nullptr)
        ExchangeFieldText(exchange, kFunctionalGroupEdit, m_pRow, stdpart::kFunctionalGroupField);
}

void CStdTranTabPageGeneral::SetEditable(BOOL editable) {
    // A failed switch is reported through FailPage, yet the base still switches its own fields.
    if (!m_functionalGroupEdit.SetReadOnly(!editable))
        FailPage(*this, kSwitchFailed);
    CStdPartTabPageGeneral::SetEditable(editable);
}
