// The detail print of a data format: its report layout reads a data file that the client writes first, in
// a folder of this run's own, and is shown as it stands; the engine has read the file when the print or the
// preview has started, and the folder goes with the run.
#include "core/ReportRunner.h"
#include "core/TypedValue.h"
#include "dataformat/ADFHeaderObject.h"
#include "dataformat/DataFormatKinds.h"
#include "dataformat/DataFormatReport.h"
#include "dataformat/ReportDataFolder.h"
#include "objmgr/ReportHost.h"
#include "objmgr/ReportManager.h"
#include "platform/base/StrUtil.h"
#include "services/RetryLoop.h"

namespace {
constexpr const char* kSourceName = "ADFHeaderPrint.cpp";
constexpr const char* kDetailFormat = "Detail Format";
constexpr const char* kFormatReportLayout = "ADFHDRO.RPT";
constexpr const char* kFormatReportData = "ADFTEMP.TXT";
} // namespace

BOOL CADFHeaderObject::PrintDetail(const std::string* title, const PrinterSettings* printer,
                                   const std::vector<int>& keyColumns, const std::vector<int>& keyTypes,
                                   const std::vector<const void*>& keyValues) {
    IReportRunner* runner = GetReportRunner();
    if (runner == nullptr)
        return FALSE;
    std::string layout;
    std::string dictionary;
    std::string formatName;
    const BOOL named = RunWithRetry(kSourceName, __LINE__, [&] {
        layout = runner->GetReportLayoutName(adf::kFormatKind, kDetailFormat);
        // The key values: the dictionary and the format name, each of its key column's type.
        return keyValues.size() >= 2 && keyTypes.size() >= 2 &&
               ConvertTypedValue(tcText, &dictionary, keyTypes[0], keyValues[0]) &&
               ConvertTypedValue(tcText, &formatName, keyTypes[1], keyValues[1]);
    });
    if (!named)
        return FALSE;
    if (!str::EqualsNoCase(layout, kFormatReportLayout))
        return CADFOwnerObject::PrintDetail(title, printer, keyColumns, keyTypes, keyValues);

    IReportHost* host = GetReportHost();
    CReportManager* manager = host ? host->GetReportManager() : nullptr;
    CReportDataFolder folder;
    if (manager == nullptr || formatName.empty() || !folder.Make())
        return FALSE;
    const std::string dataFile = folder.PathOf(kFormatReportData);
    if (!PrintDataFormatReport(dictionary, formatName, GetLogicalDB(), dataFile))
        return FALSE;
    return manager->ShowLayout(layout, dataFile, title ? *title : std::string(), printer, title == nullptr);
}
