// Dialog 120 "Export With Mailbox": the mailbox's network profile, its commands, then the remote status
// program.
#include "exchange/exportoptions/ExportMailboxDlg.h"

namespace {
using C = CExportMailboxDlg;

constexpr ExportOptionBox kBoxes[] = {
    {C::kNetworkProfile, kNoOwner},
    {C::kNetworkCommands, C::kNetworkProfile},
    {C::kRemoteStatusProgram, kNoOwner},
};

constexpr ExportOptionFrame kFrames[] = {
    {C::kNetworkProfileGroup, C::kNetworkProfile},
};

constexpr ExportTypeStep kSteps[] = {
    {ExportStepKind::Checked, C::kNetworkProfile, 0, {172}},
    {ExportStepKind::Checked, C::kNetworkCommands, 0, {182}},
    {ExportStepKind::Checked, C::kRemoteStatusProgram, 0, {158}},
};
} // namespace

const ExportOptionForm CExportMailboxDlg::kForm = {kTemplateId, kBoxes, kFrames, {}, kSteps, 0, 0, 0, true};
