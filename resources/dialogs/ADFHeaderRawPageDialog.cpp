// Page 321, "Raw Data" of a data format: its beginning and ending records and the fields that hold the
// trading partner, the routing code, the interchange sender and receiver and the partner nicknames, each a
// drop-down list of the dictionary's records or fields.
#include "resources/dialogs/ADFGeneralPageControls.h"
#include "resources/dialogs/ClientDialogs.h"

namespace {
using namespace dialogs::adfgeneral;

constexpr DWORD kChoice = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&Beginning Record", SS_LEFT, 6, 9, 130, 8},
    {ControlKind::ComboBox, 1660, "", kChoice, 140, 7, 120, 90},
    {ControlKind::Static, -1, "E&nding Record", SS_LEFT, 6, 22, 130, 8},
    {ControlKind::ComboBox, 1662, "", kChoice, 140, 20, 120, 90},
    {ControlKind::Static, -1, "&Trading Partner Field", SS_LEFT, 6, 35, 130, 8},
    {ControlKind::ComboBox, 1663, "", kChoice, 140, 33, 120, 90},
    {ControlKind::Static, -1, "&Generic Routing Code Field", SS_LEFT, 6, 48, 130, 8},
    {ControlKind::ComboBox, 1665, "", kChoice, 140, 46, 120, 90},
    {ControlKind::Static, -1, "&Interchange Sender Qualifier Field", SS_LEFT, 6, 61, 130, 8},
    {ControlKind::ComboBox, 1792, "", kChoice, 140, 59, 120, 90},
    {ControlKind::Static, -1, "Interchange &Sender ID Field", SS_LEFT, 6, 74, 130, 8},
    {ControlKind::ComboBox, 1797, "", kChoice, 140, 72, 120, 90},
    {ControlKind::Static, -1, "Interchange &Receiver Qualifier Field", SS_LEFT, 6, 87, 130, 8},
    {ControlKind::ComboBox, 1820, "", kChoice, 140, 85, 120, 90},
    {ControlKind::Static, -1, "Interchange Receiver ID &Field", SS_LEFT, 6, 100, 130, 8},
    {ControlKind::ComboBox, 2063, "", kChoice, 140, 98, 120, 90},
    {ControlKind::Static, -1, "&Application TP Nickname Field", SS_LEFT, 6, 113, 130, 8},
    {ControlKind::ComboBox, 2058, "", kChoice, 140, 111, 120, 90},
    {ControlKind::Static, -1, "&EDI TP Nickname Field", SS_LEFT, 6, 126, 130, 8},
    {ControlKind::ComboBox, 2059, "", kChoice, 140, 124, 120, 90},
};
} // namespace

const DialogTemplate kADFHeaderRawPageDialog = {321, "Raw Data", WS_CHILD, 0, 0, 0, kWidth, kHeight,
                                                "MS Sans Serif", 8, kControls};
