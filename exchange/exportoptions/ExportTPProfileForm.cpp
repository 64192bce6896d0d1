// Dialog 117 "Export With Trading Partner Profile": what an exported trading partner can take with it.
// Translation exits follow the usages that use them: receive exits with receive usages or rules, send
// exits with send usages or rules.
#include "exchange/exportoptions/ExportTPProfileDlg.h"

namespace {
using C = CExportTPProfileDlg;

constexpr unsigned kSendBit = 1u << 0;
constexpr unsigned kReceiveBit = 1u << 1;
constexpr unsigned kRulesBit = 1u << 2;

constexpr ExportOptionBox kBoxes[] = {
    {C::kTradingPartnerContacts, kNoOwner},
    {C::kNetworkProfile, kNoOwner},
    {C::kNetworkCommands, C::kNetworkProfile},
    {C::kNetworkSecurityProfiles, kNoOwner},
    {C::kNetworkSecurityExits, C::kNetworkSecurityProfiles},
    {C::kControlNumbers, kNoOwner},
    {C::kEnvelopeProfiles, kUsageOwner},
    {C::kTranslationExits, kUsageOwner},
};

constexpr ExportOptionFrame kFrames[] = {
    {C::kNetworkProfileGroup, C::kNetworkProfile},
    {C::kNetworkSecurityGroup, C::kNetworkSecurityProfiles},
    {C::kUsageReferencedGroup, kUsageOwner},
};

// In the order of the bits above.
constexpr ExportUsageGroup kUsageGroups[] = {
    {C::kSendNone, C::kSendAll, C::kSendSelect, kNoOwner, kSelectSendUsages},
    {C::kReceiveNone, C::kReceiveAll, C::kReceiveSelect, kNoOwner, kSelectReceiveUsages},
    {C::kRulesNone, C::kRulesAll, C::kRulesSelect, kNoOwner, kSelectRules},
};

constexpr ExportTypeStep kSteps[] = {
    {ExportStepKind::Checked, C::kTradingPartnerContacts, 0, {205, 201}},
    {ExportStepKind::Checked, C::kNetworkSecurityProfiles, 0, {106}},
    {ExportStepKind::Checked, C::kNetworkCommands, 0, {181}},
    {ExportStepKind::Checked, C::kNetworkSecurityExits, 0, {154, 155, 156, 157}},
    {ExportStepKind::Checked, C::kNetworkProfile, 0, {171}},
    {ExportStepKind::Checked, C::kSendAll, 0, {202}},
    {ExportStepKind::Checked, C::kReceiveAll, 0, {203}},
    {ExportStepKind::Checked, C::kRulesAll, 0, {222}},
    {ExportStepKind::Checked, C::kEnvelopeProfiles, 0, {112, 113, 114, 115, 116}},
    {ExportStepKind::CheckedWithUsage, C::kTranslationExits, kReceiveBit | kRulesBit, {152}},
    {ExportStepKind::CheckedWithUsage, C::kTranslationExits, kSendBit | kRulesBit, {153}},
    {ExportStepKind::Checked, C::kControlNumbers, 0, {204}},
};
} // namespace

const ExportOptionForm CExportTPProfileDlg::kForm = {
    kTemplateId, kBoxes, kFrames, kUsageGroups, kSteps, kSelectAll, kDeselectAll, kTradingPartnerContacts,
    true};
