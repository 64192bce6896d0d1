// Dialog 100, the About box: product, release, legal notice, free memory and disk space, file version.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Controls with an id of their own can be looked up and given new text at run time; those with -1
// cannot be told apart by id. The two adjoining literals form one string, whose two line breaks
// give three lines in a box 26 units high. The etched frame is 1 unit high and so appears as a
// dividing line.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1670, "", BS_PUSHBUTTON | WS_DISABLED, 7, 7, 26, 26},
    {ControlKind::Static, -1, "Veltrane Client Release 4.1", SS_LEFT, 56, 7, 176, 8},
    {ControlKind::Static, -1,
     "Copyright (C) QRV.  All rights reserved.\nThis program is protected by copyright law and\n"
     "international treaties.",
     SS_LEFT, 56, 18, 176, 26},
    {ControlKind::Static, -1, "", SS_ETCHEDFRAME, 56, 48, 176, 1},
    {ControlKind::Static, 1007, "(Avail mem)", SS_LEFT, 56, 54, 176, 8},
    {ControlKind::Static, 1018, "(Disk space)", SS_LEFT, 56, 64, 176, 8},
    {ControlKind::Static, -1, "File version:", SS_LEFT, 56, 76, 48, 8},
    {ControlKind::Static, 1017, "Build date:  May 19, 2003", SS_LEFT, 106, 76, 126, 8},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 182, 92, 50, 14},
};
} // namespace

// Unlike the pages, this is a window of its own with a caption and close box. Closing it that way
// or with Escape arrives as IDCANCEL, not as the IDOK of its button.
const DialogTemplate kAboutDialog = {100,
                                     "About Veltrane Client ",
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                     0,
                                     0,
                                     0,
                                     240,
                                     113,
                                     "Helv",
                                     8,
                                     kControls};
