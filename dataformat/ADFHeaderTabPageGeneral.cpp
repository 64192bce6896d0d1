#include "dataformat/ADFHeaderTabPageGeneral.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "dataformat/ADFGeneralPageForms.h"
#include "dataformat/ADFRecordDelimiters.h"
#include "editor/CtlText.h"
#include "core/EDIObject.h"
#include "objmgr/Query.h"
#include "objmgr/QueryResultWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNCREATE(CADFHeaderTabPageGeneral, CADFTabPageGeneral)

namespace {
constexpr int kRecordDelimiterField = 4;
constexpr int kCommaDelimitedField = 6;
} // namespace

CADFHeaderTabPageGeneral::CADFHeaderTabPageGeneral() : CADFTabPageGeneral(adf::kFormatGeneralPage) {
    MapCommand(
        kRecordDelimiterCombo, [this] { OnSelChangeRecordDelimiter(); }, CBN_SELCHANGE);
}

BOOL CADFHeaderTabPageGeneral::IsNoDelimiterShown() {
    CCtlBoundComboBox* combo = Combo(kRecordDelimiterCombo);
    const int shown = combo != nullptr ? combo->GetCurSel() : -1;
    const auto* code = shown >= 0 ? reinterpret_cast<const char*>(combo->GetItemData(shown)) : nullptr;
    return code == nullptr || *code == '\0';
}

void CADFHeaderTabPageGeneral::AllowCommaDelimited(BOOL allow) {
    if (CCtlBoundButton* check = Button(kCommaDelimitedCheck)) {
        check->EnableWindow(allow);
        if (!allow)
            check->SetCheck(BST_UNCHECKED);
    }
}

void CADFHeaderTabPageGeneral::OnSelChangeRecordDelimiter() {
    AllowCommaDelimited(!IsNoDelimiterShown());
}

void CADFHeaderTabPageGeneral::ExchangeKindFields(CDataExchange* exchange) {
    CCtlBoundComboBox* combo = Combo(kRecordDelimiterCombo);
    CCtlBoundButton* check = Button(kCommaDelimitedCheck);
    if (m_pRow == nullptr || combo == nullptr || check == nullptr)
        return;
    if (!exchange->m_bSaveAndValidate) {
        // The entries are put in again at every load, so the list holds each of them once.
        combo->ResetContent();
        for (const ADFRecordDelimiter& delimiter : kADFRecordDelimiters) {
            const int index = combo->AddString(delimiter.text);
            combo->SetItemData(index, reinterpret_cast<DWORD_PTR>(delimiter.code));
        }
        SelectComboFromColumn(kRecordDelimiterField, m_pRow, *combo, "");
        // An unknown stored code shows "No Delimiter": the box follows what is shown, as when the user chose
        // it, so that a save stores what the page shows (no delimiter, no comma-delimited fields).
        if (IsNoDelimiterShown())
            AllowCommaDelimited(FALSE);
        else
            check->SetCheck(CtlFieldText(m_pRow, kCommaDelimitedField) == "Y" ? BST_CHECKED : BST_UNCHECKED);
        return;
    }
    SaveComboToColumn(kRecordDelimiterField, m_pRow, *combo);
    const std::string commaDelimited = check->GetCheck() == BST_CHECKED ? "Y" : "N";
    m_pRow->SetValue(kCommaDelimitedField, tcText, &commaDelimited, TRUE, TRUE);
}

void CADFHeaderTabPageGeneral::LockKeyFields(BOOL lock) {
    CADFTabPageGeneral::LockKeyFields(lock);
    if (m_pRow == nullptr)
        return;
    const BOOL named = !CtlFieldText(m_pRow, adf::kDictionaryField).empty() &&
                       !CtlFieldText(m_pRow, adf::kFormatNameField).empty();
    if (CWnd* whereUsed = GetDlgItem(adf::general::kWhereUsed))
        whereUsed->EnableWindow(named);
}

void CADFHeaderTabPageGeneral::OnWhereUsed() {
    if (m_pRow == nullptr || m_pObject == nullptr)
        return;
    try {
        auto query = std::make_unique<CQuery>(kMapsQuery, kMapKind);
        // The values are bound to the conditions' markers when the list runs, never written into its text.
        if (!query->Load() || query->IsMissing() ||
            !query->BindFilterValue(0, CtlFieldText(m_pRow, adf::kDictionaryField)) ||
            !query->BindFilterValue(1, CtlFieldText(m_pRow, adf::kFormatNameField)))
            return;
        ShowQueryResultWindow(std::move(query), m_pObject->GetLogicalDB());
    } catch (...) {
        // The command ends without a message of its own.
    }
}
