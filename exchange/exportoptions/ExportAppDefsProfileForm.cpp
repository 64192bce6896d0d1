// Dialog 118 "Export With Application Defaults Profile ": the activity log before the monitor exits.
#include "exchange/exportoptions/ExportAppDefsProfileDlg.h"

namespace {
using C = CExportAppDefsProfileDlg;

constexpr ExportOptionBox kBoxes[] = {
    {C::kActivityLogProfile, kNoOwner},
    {C::kMonitorExits, kNoOwner},
};

constexpr ExportTypeStep kSteps[] = {
    {ExportStepKind::Checked, C::kActivityLogProfile, 0, {109}},
    {ExportStepKind::Checked, C::kMonitorExits, 0, {159}},
};
} // namespace

const ExportOptionForm CExportAppDefsProfileDlg::kForm = {kTemplateId, kBoxes, {}, {}, kSteps, 0, 0, 0, true};
