// Dialogs 347, 348 and 279: the one Code Lists box. A data format dictionary always exports its record ids,
// a data format its record ids and its loops, records, structures and fields; both before the code lists.
#include "exchange/exportoptions/ExportOptionsDlg.h"

namespace {
using C = CExportOptionsDlg;

constexpr ExportOptionBox kBoxes[] = {
    {C::kCodeLists, kNoOwner},
};

constexpr ExportTypeStep kDataFormatDictionarySteps[] = {
    {ExportStepKind::Always, 0, 0, {401}},
    {ExportStepKind::Checked, C::kCodeLists, 0, {304}},
};

constexpr ExportTypeStep kDataFormatSteps[] = {
    {ExportStepKind::Always, 0, 0, {401, 403, 404, 405, 406}},
    {ExportStepKind::Checked, C::kCodeLists, 0, {304}},
};

constexpr ExportTypeStep kEnvelopeStandardSteps[] = {
    {ExportStepKind::Checked, C::kCodeLists, 0, {304}},
};
} // namespace

const ExportOptionForm CExportOptionsDlg::kDataFormatDictionaryForm = {
    kDataFormatDictionaryTemplateId, kBoxes, {}, {}, kDataFormatDictionarySteps, 0, 0, 0, true};
const ExportOptionForm CExportOptionsDlg::kDataFormatForm = {
    kDataFormatTemplateId, kBoxes, {}, {}, kDataFormatSteps, 0, 0, 0, true};
const ExportOptionForm CExportOptionsDlg::kEnvelopeStandardForm = {
    kEnvelopeStandardTemplateId, kBoxes, {}, {}, kEnvelopeStandardSteps, 0, 0, 0, true};
