// Page 224, "General" of an XML DTD: name and dictionary (each with its key marker), description, root
// element, and the sender's and receiver's qualifier element, ID element and alias table.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// ES_AUTOHSCROLL lets the text run on past the visible box; without it, typing would stop at the
// box's right edge.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Disabled and without a tab stop, the marker takes neither clicks nor focus. Being owner-drawn,
// it shows nothing until code paints it; "BITBUT" is the base name of the marker bitmaps, not a
// caption to display.
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;

// The receiver's block is the sender's moved down by 60: its fields at 144, 158 and 172 answer to
// 84, 98 and 112, so move both together. The ids are unique only within this page: 2224 is also
// the text on the View page, and 2225, 2226 and 2229 occur on the XML dictionary page, so look a
// control up through its own page.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 2223, "BITBUT", kMarker, 4, 8, 6, 8},
    {ControlKind::Static, -1, "DTD &Name", SS_LEFT, 12, 9, 64, 8},
    {ControlKind::Edit, 2221, "", kField, 80, 7, 90, 12},
    {ControlKind::Button, 2227, "BITBUT", kMarker, 4, 24, 6, 8},
    {ControlKind::Static, -1, "&Dictionary Name", SS_LEFT, 12, 25, 64, 8},
    {ControlKind::ComboBox, 2228, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 80, 23, 90, 80},
    {ControlKind::Static, -1, "D&escription", SS_LEFT, 12, 41, 64, 8},
    {ControlKind::Edit, 2222, "", kField, 80, 39, 210, 12},
    {ControlKind::Static, -1, "&Root Element", SS_LEFT, 12, 57, 64, 8},
    {ControlKind::Edit, 2224, "", kField, 80, 55, 210, 12},
    {ControlKind::GroupBox, -1, "Sender", 0, 7, 73, 283, 56},
    {ControlKind::Static, -1, "&Qualifier Element", SS_LEFT, 14, 86, 62, 8},
    {ControlKind::Edit, 2225, "", kField, 80, 84, 204, 12},
    {ControlKind::Static, -1, "&ID Element", SS_LEFT, 14, 100, 62, 8},
    {ControlKind::Edit, 2226, "", kField, 80, 98, 204, 12},
    {ControlKind::Static, -1, "&Alias Table", SS_LEFT, 14, 114, 62, 8},
    {ControlKind::Edit, 2229, "", kField, 80, 112, 50, 12},
    {ControlKind::GroupBox, -1, "Receiver", 0, 7, 133, 283, 56},
    {ControlKind::Static, -1, "Q&ualifier Element", SS_LEFT, 14, 146, 62, 8},
    {ControlKind::Edit, 2230, "", kField, 80, 144, 204, 12},
    {ControlKind::Static, -1, "I&D Element", SS_LEFT, 14, 160, 62, 8},
    {ControlKind::Edit, 2231, "", kField, 80, 158, 204, 12},
    {ControlKind::Static, -1, "A&lias Table", SS_LEFT, 14, 174, 62, 8},
    {ControlKind::Edit, 2232, "", kField, 80, 172, 50, 12},
};
} // namespace

// The group boxes end at 7 + 283 = 290 across and 133 + 56 = 189 down, which leaves a margin of 7
// on both sides.
const DialogTemplate kXMLDTDPageDialog = {224, "General", WS_CHILD,        0, 0,        0,
                                          297, 196,       "MS Sans Serif", 8, kControls};
