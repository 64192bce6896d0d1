// Page 327, "View" of an XML DTD: the DTD's text in one read-only multi-line edit filling the page.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DialogControl kControls[] = {
    {ControlKind::Edit, 2224, "",
     ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP, 0, 0,
     297, 164},
};
} // namespace

const DialogTemplate kXMLDTDViewPageDialog = {327, "View", WS_CHILD,        0, 0,        0,
                                              297, 164,    "MS Sans Serif", 8, kControls};
