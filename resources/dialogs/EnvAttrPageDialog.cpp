// Page 103, "Delimiters" of an envelope standard: the one-byte delimiters (each a list of the 256 codes),
// the decimal notation and optional functional groups on the left; the delimiter segment and the envelope
// segment ids on the right.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Lays out the page in two columns as constant data, the left one listed completely before the
// right one, so tabbing runs down one column and then the other. The three styles below decide how
// a value is entered: picked from a fixed list, picked or typed, or typed as capitals. This one
// has no CBS_SORT, so entries keep the order in which they are added.
constexpr DWORD kCodeList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// CBS_DROPDOWN keeps an edit above the list, so an id that is not listed can still be typed.
constexpr DWORD kSegmentList = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
// ES_UPPERCASE turns typed letters into capitals; the two interchange edits, 1852 and 1861, use
// this style.
constexpr DWORD kField = ES_AUTOHSCROLL | ES_UPPERCASE | WS_BORDER | WS_TABSTOP;

// The mnemonics D, I, G, H, T, P, N and O are all different, which is why some sit inside a word.
// A new label needs a letter outside this set.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "Segment ID Separator", SS_LEFT, 8, 9, 76, 8},
    {ControlKind::ComboBox, 1835, "", kCodeList, 86, 7, 62, 120},
    {ControlKind::Static, -1, "Repetition Separator", SS_LEFT, 8, 27, 76, 8},
    {ControlKind::ComboBox, 2292, "", kCodeList, 86, 25, 62, 120},
    {ControlKind::Static, -1, "Segment Delimiter", SS_LEFT, 8, 45, 76, 8},
    {ControlKind::ComboBox, 1836, "", kCodeList, 86, 43, 62, 120},
    {ControlKind::Static, -1, "Data Element Delimiter", SS_LEFT, 8, 63, 76, 8},
    {ControlKind::ComboBox, 1837, "", kCodeList, 86, 61, 62, 120},
    {ControlKind::Static, -1, "Subelement Delimiter", SS_LEFT, 8, 81, 76, 8},
    {ControlKind::ComboBox, 1838, "", kCodeList, 86, 79, 62, 120},
    {ControlKind::Static, -1, "Release Character", SS_LEFT, 8, 99, 76, 8},
    {ControlKind::ComboBox, 1839, "", kCodeList, 86, 97, 62, 120},
    {ControlKind::Static, -1, "Decimal Notation", SS_LEFT, 8, 117, 76, 8},
    {ControlKind::ComboBox, 1840, "", kCodeList, 86, 115, 62, 40},
    {ControlKind::Button, 1841, "&Optional  Functional Groups", BS_AUTOCHECKBOX | WS_TABSTOP, 8, 137, 140, 10},
    {ControlKind::Static, -1, "&Delimiter Segment ID", SS_LEFT, 158, 9, 76, 8},
    {ControlKind::ComboBox, 1845, "", kSegmentList, 236, 7, 54, 80},
    {ControlKind::Static, -1, "&Interchange Header", SS_LEFT, 158, 27, 76, 8},
    {ControlKind::Edit, 1852, "", kField, 236, 25, 54, 12},
    {ControlKind::Static, -1, "&Group Header", SS_LEFT, 158, 45, 76, 8},
    {ControlKind::ComboBox, 1858, "", kSegmentList, 236, 43, 54, 80},
    {ControlKind::Static, -1, "Transaction &Header", SS_LEFT, 158, 63, 76, 8},
    {ControlKind::ComboBox, 1860, "", kSegmentList, 236, 61, 54, 80},
    {ControlKind::Static, -1, "&Transaction Trailer", SS_LEFT, 158, 81, 76, 8},
    {ControlKind::ComboBox, 1856, "", kSegmentList, 236, 79, 54, 80},
    {ControlKind::Static, -1, "Grou&p Trailer", SS_LEFT, 158, 99, 76, 8},
    {ControlKind::ComboBox, 1854, "", kSegmentList, 236, 97, 54, 80},
    {ControlKind::Static, -1, "I&nterchange Trailer", SS_LEFT, 158, 117, 76, 8},
    {ControlKind::Edit, 1861, "", kField, 236, 115, 54, 12},
};
} // namespace

// The right column ends at 236 + 54 = 290, which leaves a margin of 7.
const DialogTemplate kEnvAttrPageDialog = {103, "Delimiters", WS_CHILD,        0, 0,        0,
                                           297, 164,          "MS Sans Serif", 8, kControls};
