// Dialog 210 "Export With Network Profile": the profile's own commands.
#include "exchange/exportoptions/ExportNetworkProfileDlg.h"

namespace {
using C = CExportNetworkProfileDlg;

// With no owner and no tagged-file condition, this box is enabled whenever the dialog is open.
constexpr ExportOptionBox kBoxes[] = {
    {C::kNetworkCommands, kNoOwner},
};

constexpr ExportTypeStep kSteps[] = {
    {ExportStepKind::Checked, C::kNetworkCommands, 0, {107}},
};
} // namespace

// The empty spans mean no frames and no usage groups. The zeros mean no Select All or Deselect All
// button and no focus of its own, so OnInitDialog returns TRUE.
const ExportOptionForm CExportNetworkProfileDlg::kForm = {kTemplateId, kBoxes, {}, {},   kSteps,
                                                          0,           0,      0,  false};
