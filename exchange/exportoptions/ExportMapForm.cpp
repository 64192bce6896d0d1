// Dialog 111 "Export With Map": what an exported map can take with it. The map's own mapping records always
// go; the rest follows the boxes, in the order the export has always written them.
#include "exchange/exportoptions/ExportMapDlg.h"

namespace {
using C = CExportMapDlg;

// Each row is a box and its owner, and a box is enabled only while its owner is checked and itself
// enabled. Network commands hang on the network profile, that on the partner profiles, and those
// on the usage group, so choosing None there clears the whole chain. The third value marks the
// control string box as offered for tagged files only.
constexpr ExportOptionBox kBoxes[] = {
    {C::kDocumentDefinitions, kNoOwner},
    {C::kGlobalVariables, kNoOwner},
    {C::kCodeLists, kNoOwner},
    {C::kTranslationTables, kNoOwner},
    {C::kFieldExits, kNoOwner},
    {C::kControlString, kNoOwner, true},
    {C::kTradingPartnerProfiles, kUsageOwner},
    {C::kTranslationExits, kUsageOwner},
    {C::kEnvelopeProfiles, kUsageOwner},
    {C::kTradingPartnerContacts, C::kTradingPartnerProfiles},
    {C::kNetworkProfile, C::kTradingPartnerProfiles},
    {C::kNetworkCommands, C::kNetworkProfile},
    {C::kNetworkSecurityProfiles, C::kTradingPartnerProfiles},
    {C::kNetworkSecurityExits, C::kNetworkSecurityProfiles},
    {C::kControlNumbers, C::kTradingPartnerProfiles},
};

// Group boxes hold no check state; they are only greyed or enabled with their owner, and two of
// them share the partner profiles box.
constexpr ExportOptionFrame kFrames[] = {
    {C::kUsageReferencedGroup, kUsageOwner},
    {C::kPartnerReferencedGroup, C::kTradingPartnerProfiles},
    {C::kPartnerAssociatedGroup, C::kTradingPartnerProfiles},
    {C::kNetworkProfileGroup, C::kNetworkProfile},
    {C::kNetworkSecurityGroup, C::kNetworkSecurityProfiles},
};

// Only All has a step in the list below. Select adds no types and reports kSelectUsages through
// GetSelectFlags instead.
constexpr ExportUsageGroup kUsageGroups[] = {
    {C::kUsagesNone, C::kUsagesAll, C::kUsagesSelect, kNoOwner, kSelectUsages},
};

// GetExportTypes walks these rows from top to bottom, so row order is export order and is
// independent of the box order above. With nothing checked and usages on None the result is the
// ten types of the first row; checking global variables alone appends 131 after them.
constexpr ExportTypeStep kSteps[] = {
    {ExportStepKind::Always, 0, 0, {5501, 5502, 5503, 5531, 5532, 5533, 5505, 5506, 5507, 5508}},
    {ExportStepKind::Checked,
     C::kDocumentDefinitions,
     0,
     {400, 401, 402, 403, 404, 405, 406, 300, 301, 303, 302, 5304, 5305, 5306, 462, 460, 461}},
    {ExportStepKind::Checked, C::kGlobalVariables, 0, {131}},
    {ExportStepKind::Checked, C::kCodeLists, 0, {304}},
    {ExportStepKind::Checked, C::kTradingPartnerContacts, 0, {201, 205}},
    {ExportStepKind::Checked, C::kControlString, 0, {702, 703, 706, 707}},
    {ExportStepKind::Checked, C::kTradingPartnerProfiles, 0, {207}},
    {ExportStepKind::Checked, C::kTranslationTables, 0, {508, 509}},
    {ExportStepKind::Checked, C::kTranslationExits, 0, {152, 153}},
    {ExportStepKind::Checked, C::kFieldExits, 0, {151}},
    {ExportStepKind::Checked, C::kEnvelopeProfiles, 0, {112, 113, 114, 115, 116}},
    {ExportStepKind::Checked, C::kNetworkProfile, 0, {171}},
    {ExportStepKind::Checked, C::kNetworkCommands, 0, {181}},
    {ExportStepKind::Checked, C::kNetworkSecurityProfiles, 0, {106}},
    {ExportStepKind::Checked, C::kNetworkSecurityExits, 0, {154, 155, 156, 157}},
    {ExportStepKind::Checked, C::kControlNumbers, 0, {204}},
    {ExportStepKind::Checked, C::kUsagesAll, 0, {202, 203, 222}},
};
} // namespace

// The form's spans refer to the arrays above without copying them, so those arrays must keep
// static storage. Values are matched by position, and swapping the two button ids would still
// compile.
const ExportOptionForm CExportMapDlg::kForm = {
    kTemplateId, kBoxes, kFrames, kUsageGroups, kSteps, kSelectAll, kDeselectAll, kDocumentDefinitions, true};
