#include "partner/ProfTPObject.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "exchange/exportoptions/ExportTPProfileDlg.h"
#include "partner/PartnerUsageSelection.h"

IMPLEMENT_DYNCREATE(CProfTPObject, CEDIObject)

namespace {
constexpr int kNicknameField = 0;
constexpr int kPartnerTypeField = 64;
} // namespace

BOOL CProfTPObject::GetExportOptions(ExportOptions& options, CEIFile*, CEDIObRow*) {
    CExportTPProfileDlg dialog;
    return dialog.AskExportTypes(*this, options, m_selectFlags);
}

BOOL CProfTPObject::GetUsageExportInfo(int kind, BOOL& enabled, CEDIObRow* row, std::string& queryName,
                                       std::string& keyText, std::string& title, int& keyIndex) {
    DescribePartnerUsages(kind, m_selectFlags, row, kNicknameField, enabled, queryName, keyText, title);
    LONG partnerType = 0;
    if (enabled && row != nullptr && row->GetValue(kPartnerTypeField) != nullptr &&
        ConvertTypedValue(tcInteger, &partnerType, GetFieldType(kPartnerTypeField),
                          row->GetValue(kPartnerTypeField)))
        keyIndex = int(partnerType);
    return TRUE;
}
