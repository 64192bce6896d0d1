// What the General pages of forward (142) and reverse (143) translation tables share: name, description, the
// two value groups and the grid of value pairs. A reverse table shows its groups the other way round, so the
// page names its left and right groups and its grid class.
#pragma once

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"

#include <array>

namespace dialogs::xlationpage {

inline constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
inline constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
inline constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
inline constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

constexpr std::array<DialogControl, 22> XLationPageControls(const char* leftGroup, const char* rightGroup,
                                                            const char* gridClass) {
    return {{
        {ControlKind::Button, 1648, "BITBUT", kMarker, 4, 8, 6, 8},
        {ControlKind::Static, -1, "&Translation Table", SS_LEFT, 12, 9, 64, 8},
        {ControlKind::Edit, 1649, "", kField, 80, 7, 50, 12},
        {ControlKind::Static, -1, "&Description", SS_LEFT, 12, 25, 64, 8},
        {ControlKind::Edit, 1217, "", kField, 80, 23, 180, 12},
        {ControlKind::GroupBox, -1, leftGroup, 0, 7, 41, 150, 46},
        {ControlKind::Button, 1650, "BITBUT", kMarker, 12, 54, 6, 8},
        {ControlKind::Static, -1, "Type", SS_LEFT, 20, 55, 40, 8},
        {ControlKind::ComboBox, 1651, "", kDropList, 64, 53, 40, 60},
        {ControlKind::Button, 1652, "BITBUT", kMarker, 12, 70, 6, 8},
        {ControlKind::Static, -1, "Length", SS_LEFT, 20, 71, 40, 8},
        {ControlKind::ComboBox, 1653, "", kDropList, 64, 69, 40, 120},
        {ControlKind::GroupBox, -1, rightGroup, 0, 165, 41, 155, 46},
        {ControlKind::Button, 1659, "BITBUT", kMarker, 170, 54, 6, 8},
        {ControlKind::Static, -1, "Type", SS_LEFT, 178, 55, 40, 8},
        {ControlKind::ComboBox, 1654, "", kDropList, 222, 53, 40, 60},
        {ControlKind::Button, 1661, "BITBUT", kMarker, 170, 70, 6, 8},
        {ControlKind::Static, -1, "Length", SS_LEFT, 178, 71, 40, 8},
        {ControlKind::ComboBox, 1657, "", kDropList, 222, 69, 40, 120},
        {ControlKind::Button, 1620, "Insert", kPush, 270, 7, 50, 14},
        {ControlKind::Button, 1082, "Delete", kPush, 270, 23, 50, 14},
        {ControlKind::Static, 1621, gridClass, SS_LEFT, 7, 94, 313, 100},
    }};
}

constexpr DialogTemplate XLationPageDialog(UINT id, std::span<const DialogControl> controls) {
    return {id, "General", WS_CHILD, 0, 0, 0, 327, 200, "MS Sans Serif", 8, controls};
}

} // namespace dialogs::xlationpage
