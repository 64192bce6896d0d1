// Dialog 113 "Export With Control String": what an exported control string can take with it. Its own
// details and its map always go; the rest follows the boxes.
#include "exchange/exportoptions/ExportControlStringDlg.h"

namespace {
using C = CExportControlStringDlg;

// Four boxes stand alone; the others depend, directly or through a chain, on the usage choice. The
// longest chain runs from kNetworkSecurityExits to kNetworkSecurityProfiles, then
// kTradingPartnerProfiles, then kUsageOwner.
constexpr ExportOptionBox kBoxes[] = {
    {C::kCodeLists, kNoOwner},
    {C::kFieldExits, kNoOwner},
    {C::kGlobalVariables, kNoOwner},
    {C::kTranslationTables, kNoOwner},
    {C::kEnvelopeProfiles, kUsageOwner},
    {C::kTranslationExits, kUsageOwner},
    {C::kTradingPartnerProfiles, kUsageOwner},
    {C::kTradingPartnerContacts, C::kTradingPartnerProfiles},
    {C::kNetworkProfile, C::kTradingPartnerProfiles},
    {C::kNetworkCommands, C::kNetworkProfile},
    {C::kNetworkSecurityProfiles, C::kTradingPartnerProfiles},
    {C::kNetworkSecurityExits, C::kNetworkSecurityProfiles},
    {C::kControlNumbers, C::kTradingPartnerProfiles},
};

// The two partner frames share one owner, while the network frames follow their own profile boxes,
// one level further down.
constexpr ExportOptionFrame kFrames[] = {
    {C::kUsageReferencedGroup, kUsageOwner},
    {C::kPartnerReferencedGroup, C::kTradingPartnerProfiles},
    {C::kPartnerAssociatedGroup, C::kTradingPartnerProfiles},
    {C::kNetworkProfileGroup, C::kNetworkProfile},
    {C::kNetworkSecurityGroup, C::kNetworkSecurityProfiles},
};

// With no owner, this group does not wait for any box. It is the only group, so it alone stands
// behind kUsageOwner in the tables above.
constexpr ExportUsageGroup kUsageGroups[] = {
    {C::kUsagesNone, C::kUsagesAll, C::kUsagesSelect, kNoOwner, kSelectUsages},
};

// The Always step names no control, hence its 0. One All button covers 202, 203 and 222 together,
// so the translation exits need no usage mask and 152 and 153 share a single step. kUsagesSelect
// has no step.
constexpr ExportTypeStep kSteps[] = {
    {ExportStepKind::Always, 0, 0, {702, 703, 706, 707, 500}},
    {ExportStepKind::Checked, C::kCodeLists, 0, {304}},
    {ExportStepKind::Checked, C::kEnvelopeProfiles, 0, {112, 113, 114, 115, 116}},
    {ExportStepKind::Checked, C::kFieldExits, 0, {151}},
    {ExportStepKind::Checked, C::kGlobalVariables, 0, {131}},
    {ExportStepKind::Checked, C::kTranslationTables, 0, {508, 509}},
    {ExportStepKind::Checked, C::kUsagesAll, 0, {202, 203, 222}},
    {ExportStepKind::Checked, C::kTranslationExits, 0, {152, 153}},
    {ExportStepKind::Checked, C::kTradingPartnerProfiles, 0, {207}},
    {ExportStepKind::Checked, C::kTradingPartnerContacts, 0, {201, 205}},
    {ExportStepKind::Checked, C::kNetworkProfile, 0, {171}},
    {ExportStepKind::Checked, C::kNetworkCommands, 0, {181}},
    {ExportStepKind::Checked, C::kNetworkSecurityProfiles, 0, {106}},
    {ExportStepKind::Checked, C::kControlNumbers, 0, {204}},
    {ExportStepKind::Checked, C::kNetworkSecurityExits, 0, {154, 155, 156, 157}},
};
} // namespace

// The tables have static storage, so they last as long as the form built from them.
const ExportOptionForm CExportControlStringDlg::kForm = {
    kTemplateId, kBoxes, kFrames, kUsageGroups, kSteps, kSelectAll, kDeselectAll, 0, true};
