// What the General pages of the data-format kinds (dialogs 144, 264, 272, 273, 275, 277) share: the styles
// of their fields, markers and lists, the page size, and the Where Used button at the page's lower right.
#pragma once

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"

namespace dialogs::adfgeneral {

inline constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
inline constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
inline constexpr DWORD kNameList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
inline constexpr DWORD kCodeList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
inline constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
inline constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
inline constexpr short kWidth = 317;
inline constexpr short kHeight = 142;

// The dictionary row at the top of the pages of the kinds a dictionary holds.
inline constexpr DialogControl kDictionaryMarker{ControlKind::Button, 1349, "BITBUT", kMarker, 4, 8, 6, 8};
inline constexpr DialogControl kDictionaryLabel{ControlKind::Static, -1, "&Dictionary Name", SS_LEFT, 12, 9, 64, 8};
inline constexpr DialogControl kDictionaryCombo{ControlKind::ComboBox, 1341, "", kNameList, 80, 7, 120, 90};

inline constexpr DialogControl kWhereUsed{ControlKind::Button, 1346, "Where &Used", kPush, 255, 122, 56, 14};

constexpr DialogTemplate GeneralPageDialog(UINT id, std::span<const DialogControl> controls) {
    return {id, "General", WS_CHILD, 0, 0, 0, kWidth, kHeight, "MS Sans Serif", 8, controls};
}

} // namespace dialogs::adfgeneral
