#include "platform/report/ReportPreviewQt.h"

#include "platform/report/ReportPagesQt.h"
#include "platform/ui/PrinterDeviceQt.h"

#include <QPainter>

namespace {
// A PDF printer, so that a preview needs no printer installed.
std::unique_ptr<QPrinter> PreviewPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageLayout(PageLayoutOf(PrinterDeviceMode()));
    return printer;
}
} // namespace

ReportPreview::ReportPreview(std::shared_ptr<const ReportDocument> document, QWidget* parent)
    : ReportPreviewPrinter{PreviewPrinter()}, QPrintPreviewWidget(printer.get(), parent),
      m_document(std::move(document)) {
    setViewMode(QPrintPreviewWidget::SinglePageView);
    setZoomMode(QPrintPreviewWidget::FitToWidth);
    connect(this, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* target) { PaintPages(target); });
}

void ReportPreview::PaintPages(QPrinter* target) {
    PrintReportDocument(*m_document, *target);
}
