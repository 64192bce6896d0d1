// Resources of the small MDI application the window-layer tests run: a main frame (menu, navigator tool
// bar with big buttons, accelerators) and a document template whose child frames have their own menu,
// tool bar and accelerators. Commands are numbered by the level that handles them first.
#pragma once

#include "platform/base/Types.h"

namespace mditest {
inline constexpr UINT kMainResource = 2;
inline constexpr UINT kChildResource = 6;

inline constexpr UINT kCmdView = 40001;     // handled by the view and every level after it
inline constexpr UINT kCmdDocument = 40002; // first handled by the document
inline constexpr UINT kCmdChild = 40003;    // first handled by the child frame
inline constexpr UINT kCmdMain = 40004;     // first handled by the main frame
inline constexpr UINT kCmdApp = 40005;      // handled by the application only
inline constexpr UINT kCmdNobody = 40006;   // handled by nobody
inline constexpr UINT kCmdSave = 40010;     // the document's, disabled while the document is locked
inline constexpr UINT kCmdLink = 40020;     // inserted into the Help menu by the update of ID_HELP

// Installs the tables and their strings (once).
void InstallResources();
} // namespace mditest
