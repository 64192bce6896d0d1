// The controls of the Details pages of formats, loops, records and structures (dialogs 265, 274, 276, 271):
// the owner's name and dictionary (read-only) in a band at the top, Insert, Delete and Edit... below them,
// and the member grid, whose window text names its layout. The pages differ in the owner's label and edit,
// where the name edit and the Edit... button stand, and the grid's id and layout.
#pragma once

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"

#include <array>

namespace dialogs {

struct MemberPageLayout {
    const char* ownerLabel;
    int ownerEdit;
    short ownerEditX;
    short editButtonY;
    int grid;
    const char* gridLayout;
};

constexpr std::array<DialogControl, 8> MemberPageControls(const MemberPageLayout& page) {
    constexpr DWORD kField = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP;
    constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
    return {{
        {ControlKind::Static, -1, page.ownerLabel, SS_LEFT, 4, 6, 60, 8},
        {ControlKind::Edit, page.ownerEdit, "", kField, page.ownerEditX, 4, 92, 12},
        {ControlKind::Static, -1, "Dictionary Name", SS_LEFT, 168, 6, 58, 8},
        {ControlKind::Edit, 1341, "", kField, 228, 4, 92, 12},
        {ControlKind::Button, 1328, "Insert", kPush, 4, 21, 50, 15},
        {ControlKind::Button, 1335, "Delete", kPush, 60, 21, 50, 15},
        {ControlKind::Button, 1344, "Edit...", kPush, 128, page.editButtonY, 50, 15},
        {ControlKind::Static, page.grid, page.gridLayout, SS_LEFT, 4, 40, 324, 108},
    }};
}

constexpr DialogTemplate MemberPageDialog(UINT id, std::span<const DialogControl> controls) {
    return {id, "Details", WS_CHILD, 0, 0, 0, 329, 152, "MS Sans Serif", 8, controls};
}

} // namespace dialogs
