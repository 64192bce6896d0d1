// Dialogs 108 and 346: the same three boxes. A dictionary exports the envelope profile of its own envelope
// type; a transaction exports every envelope profile and always its dictionary's definitions.
#include "exchange/exportoptions/StdExportOptionsDlg.h"

namespace {
using C = CStdExportOptionsDlg;

constexpr ExportOptionBox kBoxes[] = {
    {C::kEnvelopeStandard, kNoOwner},
    {C::kCodeLists, kNoOwner},
    {C::kEnvelopeProfile, kNoOwner},
};

constexpr ExportTypeStep kDictionarySteps[] = {
    {ExportStepKind::Checked, C::kEnvelopeStandard, 0, {305}},
    {ExportStepKind::Checked, C::kCodeLists, 0, {304}},
    {ExportStepKind::EnvelopeProfile, C::kEnvelopeProfile, 0, {}},
};

constexpr ExportTypeStep kTransactionSteps[] = {
    {ExportStepKind::Checked, C::kEnvelopeProfile, 0, {116, 112, 113, 114, 115}},
    {ExportStepKind::Checked, C::kEnvelopeStandard, 0, {305}},
    {ExportStepKind::Checked, C::kCodeLists, 0, {304}},
    {ExportStepKind::Always, 0, 0, {300, 301, 303, 302}},
};
} // namespace

const ExportOptionForm CStdExportOptionsDlg::kDictionaryForm = {
    kDictionaryTemplateId, kBoxes, {}, {}, kDictionarySteps, 0, 0, 0, true};
const ExportOptionForm CStdExportOptionsDlg::kTransactionForm = {
    kTransactionTemplateId, kBoxes, {}, {}, kTransactionSteps, 0, 0, 0, true};
