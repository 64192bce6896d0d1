// The messages and window messages of the Create a Map wizard and the map name dialogs.
#pragma once

#include "platform/base/Types.h"

namespace mapcreate {
// The list of existing map names tells its parent that it opened and that it closed (wParam its dialog id,
// lParam the dialog).
inline constexpr UINT kListOpened = WM_USER + 21;
inline constexpr UINT kListClosed = WM_USER + 22;
// A selection page tells itself that its selection moved (wParam the previous item, lParam the new one).
inline constexpr UINT kSelectionChanged = WM_USER + 33;
// The sheet's Finish command, the result of a wizard that stored its map.
inline constexpr int kFinished = 12325;

inline constexpr UINT kListNamesFailed = 15541;
inline constexpr UINT kUnexpectedWizardResult = 15802;
inline constexpr UINT kNoDataFormatDictionaryForType = 17021;
inline constexpr UINT kNoStandardDictionaryForType = 17022;
inline constexpr UINT kPageInitFailed = 17031;
} // namespace mapcreate
