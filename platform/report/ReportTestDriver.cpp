#include "platform/report/ReportTestDriver.h"

#include "platform/report/ReportPagesQt.h"
#include "platform/report/ReportPreviewQt.h"
#include "platform/ui/PrinterDeviceQt.h"
#include "platform/ui/Wnd.h"

namespace {
ReportPreview* PreviewOf(CWnd& window) {
    return dynamic_cast<ReportPreview*>(window.GetWidget());
}
} // namespace

namespace reporttest {
bool SavePreviewPages(CWnd& engineWindow, const std::string& path) {
    ReportPreview* preview = PreviewOf(engineWindow);
    if (preview == nullptr)
        return false;
    std::string error;
    std::unique_ptr<QPagedPaintDevice> device = OpenPrinterDevice(
        PrinterDeviceMode::kPdfDevice, path, PrinterDeviceMode(), preview->Document().title, error);
    return device && PrintReportDocument(preview->Document(), *device);
}

int PreviewPageCount(CWnd& engineWindow) {
    ReportPreview* preview = PreviewOf(engineWindow);
    return preview ? preview->pageCount() : -1;
}
} // namespace reporttest
