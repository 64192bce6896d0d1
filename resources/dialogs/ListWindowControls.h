// What the query list (262) and report list (267) windows share: the area combo box, the type list and the
// item list on the left, a column of command buttons on the right with Close at its foot, and the frame.
#pragma once

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"

namespace dialogs::listwindow {

inline constexpr DWORD kList = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

inline constexpr DialogControl kAreaLabel{ControlKind::Static, -1, "&Functional Area", SS_LEFT, 7, 7, 130, 8};
constexpr DialogControl AreaCombo(int id) {
    return {ControlKind::ComboBox, id, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 7, 17, 130, 120};
}
constexpr DialogControl TypeLabel(const char* text) {
    return {ControlKind::Static, -1, text, SS_LEFT, 7, 36, 130, 8};
}
constexpr DialogControl TypeList(int id) {
    return {ControlKind::ListBox, id, "", kList, 7, 46, 130, 111};
}
constexpr DialogControl ItemLabel(const char* text) {
    return {ControlKind::Static, -1, text, SS_LEFT, 145, 7, 150, 8};
}
constexpr DialogControl ItemList(int id) {
    return {ControlKind::ListBox, id, "", kList | LBS_SORT, 145, 17, 150, 140};
}
// A command button of the right-hand column, at its height in the column.
constexpr DialogControl Command(int id, const char* text, short y) {
    return {ControlKind::Button, id, text, BS_PUSHBUTTON | WS_TABSTOP, 303, y, 50, 14};
}
inline constexpr DialogControl kClose{
    ControlKind::Button, 1023, "&Close", BS_DEFPUSHBUTTON | WS_TABSTOP, 303, 143, 50, 14};

// No close box: Close is the way out.
constexpr DialogTemplate ListWindowDialog(UINT id, const char* caption,
                                          std::span<const DialogControl> controls) {
    return {id, caption, WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 0, 360, 164, "MS Sans Serif",
            8,  controls};
}

} // namespace dialogs::listwindow
