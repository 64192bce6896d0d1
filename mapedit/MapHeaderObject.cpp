#include "mapedit/MapHeaderObject.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "exchange/EIFile.h"
#include "exchange/MapUsageSelection.h"
#include "exchange/exportoptions/ExportMapDlg.h"

IMPLEMENT_DYNCREATE(CMapHeaderObject, CEDIObject)

namespace {
constexpr int kMapNameField = 0;
// DIR: 0 send, 1 receive, 2 data transformation.
constexpr int kMapTypeField = 5;
} // namespace

BOOL CMapHeaderObject::GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow*) {
    CExportMapDlg dialog;
    if (file != nullptr)
        dialog.SetFileFormat(file->GetFileFormat());
    return dialog.AskExportTypes(*this, options, m_selectFlags);
}

BOOL CMapHeaderObject::GetUsageExportInfo(int kind, BOOL& enabled, CEDIObRow* row, std::string& queryName,
                                          std::string& keyText, std::string& title, int& keyIndex) {
    enabled = FALSE;
    LONG mapType = -1;
    if ((m_selectFlags & kSelectUsages) == 0 || row == nullptr || row->GetValue(kMapTypeField) == nullptr ||
        !ConvertTypedValue(tcInteger, &mapType, GetFieldType(kMapTypeField), row->GetValue(kMapTypeField)))
        return TRUE;
    DescribeMapUsages(int(mapType), kind, row, kMapNameField, enabled, queryName, keyText, title, keyIndex);
    return TRUE;
}
