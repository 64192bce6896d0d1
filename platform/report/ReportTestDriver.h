// For tests: what a report preview shows, written as a PDF file, so that a test reads its text as it reads
// a printed report's.
#pragma once

#include <string>

class CWnd;

namespace reporttest {
// The pages of the preview that is the engine's window of a job (GetJobWindow), written to path; false
// when the window is not a preview.
bool SavePreviewPages(CWnd& engineWindow, const std::string& path);
// The number of pages the preview shows; -1 when the window is not a preview.
int PreviewPageCount(CWnd& engineWindow);
} // namespace reporttest
