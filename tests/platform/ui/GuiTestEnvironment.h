// Support of the GUI tests: the headless application (started before any test runs) and the place of
// their screenshots, build/screens/<name>.png of the build that runs them.
#pragma once

#include <string>

class CWnd;

namespace guitest {
// Saves the window's screenshot and returns its path (empty when saving failed).
std::string Screenshot(CWnd& window, const std::string& name);
} // namespace guitest
