// The preview window of a started job: the job's pages, one under the other on the default page layout,
// below a tool bar with what a report preview offers: print, print to PDF, the first, previous, next and
// last page, zoom in and out, fit the width or the whole page, and close. Each command has its key, shown
// in its tool tip, and the window's context menu lists them all.
#pragma once

#include "platform/report/ReportDocument.h"
#include "platform/ui/PrinterDeviceMode.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

// The printer the preview draws on, made before the preview that keeps a pointer to it.
struct ReportPreviewPrinter {
    std::unique_ptr<QPrinter> printer;
};

class ReportPreview : public QWidget {
public:
    enum class Command {
        Print,
        PrintToPdf,
        FirstPage,
        PreviousPage,
        NextPage,
        LastPage,
        ZoomIn,
        ZoomOut,
        FitWidth,
        WholePage,
        Close
    };

    // close is asked to close the window that holds the preview.
    ReportPreview(std::shared_ptr<const ReportDocument> document, std::function<void()> close,
                  QWidget* parent);
    ~ReportPreview() override;

    const ReportDocument& Document() const { return *m_document; }
    int PageCount() const;
    // The page shown at the top of the view, from 1.
    int CurrentPage() const;
    // The scale of the pages, 1.0 for their printed size.
    double ZoomFactor() const;
    QPrintPreviewWidget& View() { return *m_view; }
    // The printer whose pages the view shows.
    QPrinter& Printer() { return *m_printer.printer; }

    void Run(Command command);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool HandleKey(const QKeyEvent& event);
    void ShowPage(int page);
    void PrintPages();
    void PrintToPdf();
    void Paint(const std::string& device, const std::string& port, const PrinterDeviceMode& mode,
               int firstPage, int lastPage);
    void ShowState();

    std::shared_ptr<const ReportDocument> m_document;
    std::function<void()> m_close;
    ReportPreviewPrinter m_printer;
    QPrintPreviewWidget* m_view;
    QLabel* m_pageLabel;
    QLabel* m_zoomLabel;
};
