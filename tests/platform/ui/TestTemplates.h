// Dialog templates of the layer's tests: a dialog of data fields, one of the other controls, a status window
// and two property pages.
#pragma once

#include "platform/ui/DialogTemplate.h"

namespace testdlg {
inline constexpr UINT kFields = 9001;
inline constexpr UINT kControls = 9002;
inline constexpr UINT kStatus = 9003;
// The status dialog in a 10-point font.
inline constexpr UINT kLargeStatus = 9004;
inline constexpr UINT kPageOne = 9011;
inline constexpr UINT kPageTwo = 9012;

// Controls of the fields dialog.
inline constexpr int kName = 1001;
inline constexpr int kDays = 1002;
inline constexpr int kDeleteOld = 1003;
inline constexpr int kMultiline = 1004;
inline constexpr int kSingleLine = 1005;
inline constexpr int kTreeView = 1006;
inline constexpr int kPlatform = 1007;
inline constexpr int kSystems = 1008;

// Controls of the controls dialog.
inline constexpr int kList = 1101;
inline constexpr int kCombo = 1102;
inline constexpr int kTabs = 1103;
inline constexpr int kListView = 1104;
inline constexpr int kTree = 1105;
inline constexpr int kProgress = 1106;
inline constexpr int kNotes = 1107;

// The scrolling line list of the status window.
inline constexpr int kLines = 1301;

// The edit of both pages.
inline constexpr int kPageValue = 1201;

// Installs the templates (repeatable).
void Install();
} // namespace testdlg
