// Support of the GUI tests: the headless application (started before any test runs) and the place of
// their screenshots, build/screens/<name>.png of the build that runs them.
#pragma once

#include <string>

class CWnd;

namespace guitest {
// Saves the window's screenshot and returns its path (empty when saving failed).
std::string Screenshot(CWnd& window, const std::string& name);
// The same with the window's open pop-ups (a dropped list) drawn over it.
std::string ScreenshotWithPopups(CWnd& window, const std::string& name);
// The same with the drag image, while a drag shows it, where the pointer holds it.
std::string ScreenshotWithDragImage(CWnd& window, const std::string& name);
// Runs window events until the open dialog (a dialog script's window) has ended, as its modal loop would;
// FALSE when it is no dialog or has not ended after a few hundred rounds.
bool RunUntilDialogEnds(CWnd& dialog);
// Whether the open dialog, shown, is as large as its template makes it (its controls all inside, as built)
// once the window system has framed it; the reason when not.
std::string SizeAgainstTemplate(CWnd& dialog, unsigned templateId);
} // namespace guitest
