// Dialog 121 "Export With Network Security Profile": its exits.
#include "exchange/exportoptions/ExportNetSecProfileDlg.h"

namespace {
using C = CExportNetSecProfileDlg;

constexpr ExportOptionBox kBoxes[] = {
    {C::kNetworkSecurityExits, kNoOwner},
};

constexpr ExportTypeStep kSteps[] = {
    {ExportStepKind::Checked, C::kNetworkSecurityExits, 0, {154, 155, 156, 157}},
};
} // namespace

const ExportOptionForm CExportNetSecProfileDlg::kForm = {kTemplateId, kBoxes, {}, {}, kSteps, 0, 0, 0, true};
