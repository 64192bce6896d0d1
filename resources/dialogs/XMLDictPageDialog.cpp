// Page 331, "General" of an XML dictionary: its name with its key marker, and its description.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Button, 2229, "BITBUT", BS_OWNERDRAW | WS_DISABLED, 4, 8, 6, 8},
    {ControlKind::Static, -1, "Dictionary &Name", SS_LEFT, 12, 9, 64, 8},
    {ControlKind::Edit, 2225, "", kField, 80, 7, 120, 12},
    {ControlKind::Static, -1, "D&escription", SS_LEFT, 12, 25, 64, 8},
    {ControlKind::Edit, 2226, "", kField, 80, 23, 210, 12},
};
} // namespace

const DialogTemplate kXMLDictPageDialog = {331, "General", WS_CHILD,        0, 0,        0,
                                           297, 164,       "MS Sans Serif", 8, kControls};
