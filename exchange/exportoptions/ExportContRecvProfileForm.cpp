// Dialog 119 "Export With Continuous Receive Profile": what an exported continuous receive profile can take
// with it. Everything about its trading partner, the usage groups included, waits for the partner's box.
// Control Numbers adds the partner's control numbers, as the same box does in the map, control string and
// trading partner dialogs.
#include "exchange/exportoptions/ExportContRecvProfileDlg.h"

namespace {
using C = CExportContRecvProfileDlg;

// Bit n stands for entry n of kUsageGroups: send is 1, receive 2 and rules 4. Moving a group in
// that table without moving its bit would tie the translation exit steps to the wrong usages.
constexpr unsigned kSendBit = 1u << 0;
constexpr unsigned kReceiveBit = 1u << 1;
constexpr unsigned kRulesBit = 1u << 2;

// Each row pairs a box with its owner, the box it waits for. Owners chain: kNetworkCommands waits
// for kNetworkProfile, which itself waits for kTradingPartnerProfile. kUsageOwner ties a box to
// the usage groups instead of to another box. Every owning box stands above the boxes that name
// it.
constexpr ExportOptionBox kBoxes[] = {
    {C::kTradingPartnerProfile, kNoOwner},
    {C::kNetworkProfile, C::kTradingPartnerProfile},
    {C::kNetworkCommands, C::kNetworkProfile},
    {C::kNetworkSecurityProfile, C::kTradingPartnerProfile},
    {C::kNetworkSecurityExits, C::kNetworkSecurityProfile},
    {C::kTradingPartnerContacts, C::kTradingPartnerProfile},
    {C::kControlNumbers, C::kTradingPartnerProfile},
    {C::kEnvelopeProfiles, kUsageOwner},
    {C::kTranslationExits, kUsageOwner},
    {C::kActivityLogProfile, kNoOwner},
    {C::kMailboxProfile, kNoOwner},
    {C::kMailboxNetworkProfile, C::kMailboxProfile},
    {C::kMailboxNetworkCommands, C::kMailboxNetworkProfile},
    {C::kRemoteStatusProgram, C::kMailboxProfile},
};

// A frame names the same owner as the boxes that belong to it, so a box given another owner above
// may need its frame changed here too.
constexpr ExportOptionFrame kFrames[] = {
    {C::kPartnerReferencedGroup, C::kTradingPartnerProfile},
    {C::kNetworkProfileGroup, C::kNetworkProfile},
    {C::kNetworkSecurityGroup, C::kNetworkSecurityProfile},
    {C::kPartnerAssociatedGroup, C::kTradingPartnerProfile},
    {C::kSendGroup, C::kTradingPartnerProfile},
    {C::kReceiveGroup, C::kTradingPartnerProfile},
    {C::kRulesGroup, C::kTradingPartnerProfile},
    {C::kUsageReferencedGroup, kUsageOwner},
    {C::kMailboxReferencedGroup, C::kMailboxProfile},
    {C::kMailboxNetworkProfileGroup, C::kMailboxNetworkProfile},
};

// In the order of the bits above.
constexpr ExportUsageGroup kUsageGroups[] = {
    {C::kSendNone, C::kSendAll, C::kSendSelect, C::kTradingPartnerProfile, kSelectSendUsages},
    {C::kReceiveNone, C::kReceiveAll, C::kReceiveSelect, C::kTradingPartnerProfile, kSelectReceiveUsages},
    {C::kRulesNone, C::kRulesAll, C::kRulesSelect, C::kTradingPartnerProfile, kSelectRules},
};

// The Select buttons have no step here, unlike the All buttons. The translation exits box needs
// two steps because its types go with different usages: the mask for 152 is 2 | 4 = 6 and the mask
// for 153 is 1 | 4 = 5. Rules are in both masks, receive only in the first and send only in the
// second.
constexpr ExportTypeStep kSteps[] = {
    {ExportStepKind::Checked, C::kTradingPartnerProfile, 0, {200}},
    {ExportStepKind::Checked, C::kNetworkProfile, 0, {171}},
    {ExportStepKind::Checked, C::kNetworkSecurityProfile, 0, {106}},
    {ExportStepKind::Checked, C::kNetworkSecurityExits, 0, {154, 155, 156, 157}},
    {ExportStepKind::Checked, C::kActivityLogProfile, 0, {109}},
    {ExportStepKind::Checked, C::kMailboxProfile, 0, {101}},
    {ExportStepKind::Checked, C::kMailboxNetworkProfile, 0, {172}},
    {ExportStepKind::Checked, C::kRemoteStatusProgram, 0, {158}},
    {ExportStepKind::Checked, C::kNetworkCommands, 0, {181}},
    {ExportStepKind::Checked, C::kMailboxNetworkCommands, 0, {182}},
    {ExportStepKind::Checked, C::kTradingPartnerContacts, 0, {201, 205}},
    {ExportStepKind::Checked, C::kSendAll, 0, {202}},
    {ExportStepKind::Checked, C::kReceiveAll, 0, {203}},
    {ExportStepKind::Checked, C::kRulesAll, 0, {222}},
    {ExportStepKind::Checked, C::kEnvelopeProfiles, 0, {112, 113, 114, 115, 116}},
    {ExportStepKind::CheckedWithUsage, C::kTranslationExits, kReceiveBit | kRulesBit, {152}},
    {ExportStepKind::CheckedWithUsage, C::kTranslationExits, kSendBit | kRulesBit, {153}},
    {ExportStepKind::Checked, C::kControlNumbers, 0, {204}},
};
} // namespace

// The values are positional, and the two button ids are plain numbers, so swapping kSelectAll and
// kDeselectAll would still compile.
const ExportOptionForm CExportContRecvProfileDlg::kForm = {
    kTemplateId, kBoxes, kFrames, kUsageGroups, kSteps, kSelectAll, kDeselectAll, 0, true};
