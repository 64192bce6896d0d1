// For tests: what a report preview shows, written as a PDF file, so that a test reads its text as it reads
// a printed report's; and the preview's keys pressed as the user presses them.
#pragma once

#include <string>
#include <vector>

class CWnd;

namespace reporttest {
// The pages of the preview that is the engine's window of a job (GetJobWindow), written to path; false
// when the window is not a preview.
bool SavePreviewPages(CWnd& engineWindow, const std::string& path);
// The pages of a layout over the rows given (their columns named 1, 2, ... as a data file's), written to
// path as a PDF file; false when the text is not a layout or the file cannot be written.
bool SaveLayoutPages(const std::string& layoutText, const std::vector<std::vector<std::string>>& rows,
                     const std::string& path);
// A cell of a table heading or row on a page of the preview, with the widths of its words in the font it
// is drawn in, in the page's units.
struct PreviewTableCell {
    int page = 0; // from 1
    bool heading = false;
    std::string text;
    double width = 0;
    std::vector<double> wordWidths;
};
// The table cells of every page of the preview; empty when the window is not a preview.
std::vector<PreviewTableCell> PreviewTableCells(CWnd& engineWindow);
// A value the preview shows, of a labelled field or in a table row, with the field's label or the column's
// heading it stands under.
struct PreviewValue {
    int page = 0; // from 1
    std::string label;
    std::string text;
};
// The values of every page of the preview; empty when the window is not a preview.
std::vector<PreviewValue> PreviewValues(CWnd& engineWindow);
// The number of pages the preview shows; -1 when the window is not a preview.
int PreviewPageCount(CWnd& engineWindow);
// The page at the top of the preview (from 1) and its zoom in percent; -1 when the window is not a preview.
int PreviewCurrentPage(CWnd& engineWindow);
int PreviewZoomPercent(CWnd& engineWindow);
// Presses a key with its modifiers, written as "Ctrl+P" or "PgDown", where the focus is inside the
// preview: on the page view. False when the window is not a preview or the text names no key.
bool PressPreviewKey(CWnd& engineWindow, const std::string& key);
} // namespace reporttest
