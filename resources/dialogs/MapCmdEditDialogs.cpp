// The mapping command editors: 426 and 437 change a command or group and a comment, 431 and 438 insert
// them (with Repeat), 427 and 430 change and insert a command whose keyword stands apart from its
// parameters (conditions, qualifications, MapTo). Each has its label over the edit, a message line under
// it (comments have none), and the buttons at the bottom right.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Horizontal scrolling lets a command run past the width of the box; without ES_AUTOHSCROLL typing
// would stop at its right edge.
constexpr DWORD kLine = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// ES_WANTRETURN makes Enter start a new line in the comment instead of pressing the default OK
// button. With no horizontal scrolling, long lines wrap at the edge.
constexpr DWORD kText = ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
// WS_GROUP opens a new group, so the arrow keys move among OK and the buttons after it and do not
// run back into the edit.
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

constexpr DialogControl kCommandControls[] = {
    {ControlKind::Static, 2331, "Enter a command:", SS_LEFT, 7, 7, 286, 8},
    {ControlKind::Edit, 2332, "", kLine, 7, 19, 286, 12},
    {ControlKind::Static, 2338, "", SS_LEFT, 7, 36, 286, 16},
    {ControlKind::Button, IDOK, "OK", kOk, 188, 56, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 243, 56, 50, 14},
};

// The label and edit carry the same ids as in the command template, but 2338 does not exist here,
// so code serving both must not count on it.
constexpr DialogControl kCommentControls[] = {
    {ControlKind::Static, 2331, "Enter a comment:", SS_LEFT, 7, 7, 286, 8},
    {ControlKind::Edit, 2332, "", kText, 7, 19, 286, 60},
    {ControlKind::Button, IDOK, "OK", kOk, 188, 86, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 243, 86, 50, 14},
};

// Inserting uses ids of its own, 2344 to 2347, not the 2331, 2332 and 2338 of changing. Repeat
// takes the place OK has there, and OK moves left to 133.
constexpr DialogControl kNewCommandControls[] = {
    {ControlKind::Static, 2344, "Enter a command:", SS_LEFT, 7, 7, 286, 8},
    {ControlKind::Edit, 2345, "", kLine, 7, 19, 286, 12},
    {ControlKind::Static, 2346, "", SS_LEFT, 7, 36, 286, 16},
    {ControlKind::Button, IDOK, "OK", kOk, 133, 56, 50, 14},
    {ControlKind::Button, 2347, "&Repeat", kPush, 188, 56, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 243, 56, 50, 14},
};

constexpr DialogControl kNewCommentControls[] = {
    {ControlKind::Static, 2344, "Enter a comment:", SS_LEFT, 7, 7, 286, 8},
    {ControlKind::Edit, 2345, "", kText, 7, 19, 286, 60},
    {ControlKind::Button, IDOK, "OK", kOk, 133, 86, 50, 14},
    {ControlKind::Button, 2347, "&Repeat", kPush, 188, 86, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 243, 86, 50, 14},
};

// The keyword stands left of the parameters it belongs to.
constexpr DialogControl kSpecialControls[] = {
    {ControlKind::Static, 2335, "Enter the parameters of the command:", SS_LEFT, 7, 7, 286, 8},
    {ControlKind::Static, 2333, "", SS_LEFT, 7, 21, 45, 8},
    {ControlKind::Edit, 2334, "", kLine, 55, 19, 238, 12},
    {ControlKind::Static, 2337, "", SS_LEFT, 7, 36, 286, 16},
    {ControlKind::Button, IDOK, "OK", kOk, 188, 56, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 243, 56, 50, 14},
};

// Repeat has the id 3 here, not the 2347 of the other two insert templates, so a handler shared
// among them has to know both.
constexpr DialogControl kNewSpecialControls[] = {
    {ControlKind::Static, 2340, "Enter the parameters of the command:", SS_LEFT, 7, 7, 286, 8},
    {ControlKind::Static, 2341, "", SS_LEFT, 7, 21, 45, 8},
    {ControlKind::Edit, 2342, "", kLine, 55, 19, 238, 12},
    {ControlKind::Static, 2343, "", SS_LEFT, 7, 36, 286, 16},
    {ControlKind::Button, IDOK, "OK", kOk, 133, 56, 50, 14},
    {ControlKind::Button, 3, "&Repeat", kPush, 188, 56, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 243, 56, 50, 14},
};

constexpr const char* kCommandCaption = "Mapping Command Editor";
constexpr const char* kCommentCaption = "Mapping Comment Editor";
// Positions and sizes are in dialog units, which scale with the font, so another face or size
// would resize the whole layout.
constexpr const char* kFont = "MS Sans Serif";
} // namespace

const DialogTemplate kMapCmdEditDialog = {426, kCommandCaption, kDialogStyle, 0, 0, 0, 300, 77, kFont,
                                          8,   kCommandControls};
const DialogTemplate kMapCmdSpcEditDialog = {427, kCommandCaption, kDialogStyle, 0, 0, 0, 300, 77, kFont,
                                             8,   kSpecialControls};
const DialogTemplate kMapCmdSpcEditNewDialog = {
    430, kCommandCaption, kDialogStyle, 0, 0, 0, 300, 77, kFont, 8, kNewSpecialControls};
const DialogTemplate kMapCmdEditNewDialog = {431, kCommandCaption,    kDialogStyle, 0, 0, 0, 300, 77, kFont,
                                             8,   kNewCommandControls};
// The height is 30 more than a command editor's because the buttons stand at 86 instead of 56.
const DialogTemplate kMapCommentEditDialog = {437, kCommentCaption, kDialogStyle, 0, 0, 0, 300, 107, kFont,
                                              8,   kCommentControls};
const DialogTemplate kMapCommentEditNewDialog = {
    438, kCommentCaption, kDialogStyle, 0, 0, 0, 300, 107, kFont, 8, kNewCommentControls};
