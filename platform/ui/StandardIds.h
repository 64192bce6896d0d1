// The class library's standard ids: commands its frames and application handle themselves, the ids of
// the bars and panes of a frame, its own strings, and the messages of its frame and update protocols.
#pragma once

#include "platform/base/Types.h"

// Commands (ID_SEPARATOR: a separator in a tool bar, the message pane in a status bar).
inline constexpr UINT ID_SEPARATOR = 0;
inline constexpr UINT ID_FILE_CLOSE = 0xE102;
inline constexpr UINT ID_WINDOW_ARRANGE = 0xE131;
inline constexpr UINT ID_WINDOW_CASCADE = 0xE132;
inline constexpr UINT ID_WINDOW_TILE_HORZ = 0xE133;
inline constexpr UINT ID_WINDOW_TILE_VERT = 0xE134;
inline constexpr UINT ID_APP_ABOUT = 0xE140;
inline constexpr UINT ID_APP_EXIT = 0xE141;
inline constexpr UINT ID_HELP_INDEX = 0xE142;
inline constexpr UINT ID_HELP_FINDER = 0xE143;
inline constexpr UINT ID_HELP_USING = 0xE144;
inline constexpr UINT ID_HELP = 0xE146;
inline constexpr UINT ID_NEXT_PANE = 0xE150;
inline constexpr UINT ID_PREV_PANE = 0xE151;
inline constexpr UINT ID_VIEW_TOOLBAR = 0xE800;
inline constexpr UINT ID_VIEW_STATUS_BAR = 0xE801;
// The Window menu's list of child windows: the first nine, then "More Windows...".
inline constexpr UINT AFX_IDM_FIRST_MDICHILD = 0xFF00;
inline constexpr UINT kMdiWindowListLength = 9;
constexpr bool IsWindowListCommand(UINT id) {
    return id >= AFX_IDM_FIRST_MDICHILD && id <= AFX_IDM_FIRST_MDICHILD + kMdiWindowListLength;
}

// Status-bar indicators (their strings are the texts shown).
inline constexpr UINT ID_INDICATOR_CAPS = 0xE701;
inline constexpr UINT ID_INDICATOR_NUM = 0xE702;
inline constexpr UINT ID_INDICATOR_SCRL = 0xE703;

// Windows of a frame.
inline constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
inline constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
inline constexpr UINT AFX_IDW_CONTROLBAR_LAST = 0xE8FF;
inline constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

// Strings: the application title and the idle text of the status bar.
inline constexpr UINT AFX_IDS_APP_TITLE = 0xE000;
inline constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;

// Help contexts of frames: resource ids are offset by this base.
inline constexpr DWORD HID_BASE_RESOURCE = 0x20000;

// Messages.
inline constexpr UINT WM_INITMENUPOPUP = 0x0117;
inline constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;
inline constexpr UINT WM_INITIALUPDATE = 0x0364;
inline constexpr UINT WM_COMMANDHELP = 0x0365;

// Frame window styles.
inline constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
inline constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
