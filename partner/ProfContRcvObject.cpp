/*
 * Exports a profile in two steps that share m_selectFlags: GetExportOptions fills it from the
 * dialog, and GetUsageExportInfo later reads it, so the question must come first.
 */
#include "partner/ProfContRcvObject.h"

#include "exchange/exportoptions/ExportContRecvProfileDlg.h"
#include "partner/PartnerUsageSelection.h"

IMPLEMENT_DYNCREATE(CProfContRcvObject, CEDIObject)

namespace {
// TPNICKN, the profile's trading partner.
constexpr int kPartnerField = 3;
} // namespace

BOOL CProfContRcvObject::GetExportOptions(ExportOptions& options, CEIFile*, CEDIObRow*) {
    CExportContRecvProfileDlg dialog;
    return dialog.AskExportTypes(*this, options, m_selectFlags);
}

BOOL CProfContRcvObject::GetUsageExportInfo(int kind, BOOL& enabled, CEDIObRow* row, std::string& queryName,
                                            std::string& keyText, std::string& title, int& keyIndex) {
    DescribePartnerUsages(kind, m_selectFlags, row, kPartnerField, enabled, queryName, keyText, title);
    // keyIndex is set only for an enabled kind; otherwise the caller's value stays.
    if (enabled)
        keyIndex = 0;
    return TRUE;
}
