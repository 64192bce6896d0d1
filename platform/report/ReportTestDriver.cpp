/*
 * Lets tests read and operate a report preview through the window that holds it, and write report
 * pages to PDF without a dialog. Functions given a window first resolve it to its ReportPreview;
 * without one they return false, an empty vector or -1. Table cells and values come from a fresh
 * ReportPages layout on the preview's own printer, while page number, page count and zoom are read
 * from the live view.
 */
#include "platform/report/ReportTestDriver.h"

#include "platform/report/ReportPagesQt.h"
#include "platform/report/ReportPreviewQt.h"
#include "platform/ui/PrinterDeviceQt.h"
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {
// The cast gives null when the window's widget is missing or of another type, which callers must
// check.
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

bool SaveLayoutPages(const std::string& layoutText, const std::vector<std::vector<std::string>>& rows,
                     const std::string& path) {
    auto layout = std::make_shared<ReportLayout>();
    std::string error;
    if (!ParseReportLayout(layoutText, *layout, error))
        return false;
    ReportDocument document;
    document.layout = layout;
    document.report.rows = rows;
    // Rows may differ in length, so the longest sets the column count: rows of two and three
    // values give columns named 1, 2 and 3. The three column vectors grow together to stay
    // parallel.
    std::size_t widest = 0;
    for (const std::vector<std::string>& row : rows)
        widest = std::max(widest, row.size());
    for (std::size_t i = 0; i < widest; ++i) {
        document.report.columns.push_back(std::to_string(i + 1));
        document.report.sqlTypes.push_back(SQL_VARCHAR);
        document.report.sizes.push_back(0);
    }
    std::unique_ptr<QPagedPaintDevice> device =
        OpenPrinterDevice(PrinterDeviceMode::kPdfDevice, path, PrinterDeviceMode(), layout->title, error);
    return device && PrintReportDocument(document, *device);
}

std::vector<PreviewTableCell> PreviewTableCells(CWnd& engineWindow) {
    std::vector<PreviewTableCell> cells;
    ReportPreview* preview = PreviewOf(engineWindow);
    if (preview == nullptr)
        return cells;
    const ReportPages pages(preview->Document(), preview->Printer());
    for (int page = 0; page < pages.PageCount(); ++page) {
        for (const ReportPages::TableCell& cell : pages.TableCells(page)) {
            // Measuring on the printer the pages were laid out for keeps word widths in the same
            // units as cell.width. The font is a bare pointer, so it is used here while pages
            // still exists.
            const QFontMetricsF metrics(*cell.font, &preview->Printer());
            PreviewTableCell drawn{page + 1, cell.heading, cell.text.toStdString(), cell.width, {}};
            // Runs of whitespace count as one break, and an empty cell gets no widths.
            for (const QString& word :
                 cell.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                drawn.wordWidths.push_back(metrics.horizontalAdvance(word));
            cells.push_back(std::move(drawn));
        }
    }
    return cells;
}

std::vector<PreviewValue> PreviewValues(CWnd& engineWindow) {
    std::vector<PreviewValue> values;
    ReportPreview* preview = PreviewOf(engineWindow);
    if (preview == nullptr)
        return values;
    const ReportPages pages(preview->Document(), preview->Printer());
    for (int page = 0; page < pages.PageCount(); ++page)
        for (const ReportPages::LabelledValue& value : pages.LabelledValues(page))
            values.push_back({page + 1, value.label.toStdString(), value.text.toStdString()});
    return values;
}

int PreviewPageCount(CWnd& engineWindow) {
    // With -1 for no preview, a caller can tell that case from a preview with zero pages.
    ReportPreview* preview = PreviewOf(engineWindow);
    return preview ? preview->PageCount() : -1;
}

int PreviewCurrentPage(CWnd& engineWindow) {
    ReportPreview* preview = PreviewOf(engineWindow);
    return preview ? preview->CurrentPage() : -1;
}

int PreviewZoomPercent(CWnd& engineWindow) {
    ReportPreview* preview = PreviewOf(engineWindow);
    return preview ? int(std::lround(preview->ZoomFactor() * 100)) : -1;
}

bool PressPreviewKey(CWnd& engineWindow, const std::string& key) {
    ReportPreview* preview = PreviewOf(engineWindow);
    const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(key));
    if (preview == nullptr || sequence.isEmpty())
        return false;
    // Only the first combination of a sequence is sent.
    const QKeyCombination combination = sequence[0];
    // The focus widget is null until something inside the view has taken focus; the view itself
    // then receives the key, and the preview filters its events too.
    QWidget* target = preview->View().focusWidget() ? preview->View().focusWidget() : &preview->View();
    QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
    // sendEvent delivers synchronously, so a command bound to the key has run before the release
    // is sent.
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, combination.key(), combination.keyboardModifiers());
    QApplication::sendEvent(target, &release);
    // True means the key was delivered, not that a command answered to it.
    return true;
}
} // namespace reporttest
