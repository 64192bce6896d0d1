// The preview window of a started job: Qt's print preview over the job's document, whose pages it draws
// whenever it is shown anew, one page under the other, on the default page layout.
#pragma once

#include "platform/report/ReportDocument.h"

#include <QPrintPreviewWidget>
#include <QPrinter>

#include <memory>

// The printer the preview draws on, made before the preview that keeps a pointer to it.
struct ReportPreviewPrinter {
    std::unique_ptr<QPrinter> printer;
};

class ReportPreview : private ReportPreviewPrinter, public QPrintPreviewWidget {
public:
    ReportPreview(std::shared_ptr<const ReportDocument> document, QWidget* parent);

    const ReportDocument& Document() const { return *m_document; }

private:
    void PaintPages(QPrinter* printer);

    std::shared_ptr<const ReportDocument> m_document;
};
