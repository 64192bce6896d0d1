// Page 257, "Comments": one multi-line edit filling the page.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Describes a child page whose single edit has the page's own size, 260 by 140, wraps long lines,
// and takes Enter as a new line.
constexpr DialogControl kControls[] = {
    {ControlKind::Edit, 1060, "", ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0, 0,
     260, 140},
};
} // namespace

const DialogTemplate kCommentsPageDialog = {257, "Comments", WS_CHILD,        0, 0,        0,
                                            260, 140,        "MS Sans Serif", 8, kControls};
