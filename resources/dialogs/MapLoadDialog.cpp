// Dialog 361 "Loading the Map": what is being loaded (step, syntax, dictionary, document, element) and a
// Cancel button. The texts of the values are placeholders that the dialog empties when it opens.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DialogControl kControls[] = {
    {ControlKind::Static, 2290, "Loading:", SS_LEFT, 7, 7, 70, 8},
    {ControlKind::Static, 2281, "Source Document Definition", SS_LEFT, 80, 7, 140, 8},
    {ControlKind::Static, 2287, "Syntax Type:", SS_LEFT, 7, 19, 70, 8},
    {ControlKind::Static, 2282, "Data Format", SS_LEFT, 80, 19, 140, 8},
    {ControlKind::Static, 2278, "Dictionary Name:", SS_LEFT, 7, 31, 70, 8},
    {ControlKind::Static, 2283, "ANC", SS_LEFT, 80, 31, 140, 8},
    {ControlKind::Static, 2279, "Data Format Name:", SS_LEFT, 7, 43, 70, 8},
    {ControlKind::Static, 2284, "dfName", SS_LEFT, 80, 43, 140, 8},
    {ControlKind::Static, 2288, "Element Type:", SS_LEFT, 7, 55, 70, 8},
    {ControlKind::Static, 2285, "Loop", SS_LEFT, 80, 55, 140, 8},
    {ControlKind::Static, 2289, "Element Name:", SS_LEFT, 7, 67, 70, 8},
    {ControlKind::Static, 2286, "Loop1", SS_LEFT, 80, 67, 140, 16},
    {ControlKind::Button, IDCANCEL, "&Cancel", BS_DEFPUSHBUTTON | WS_TABSTOP, 230, 7, 50, 14},
};

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_CENTER;
} // namespace

const DialogTemplate kMapLoadDialog = {
    361, "Loading the Map", kDialogStyle, 0, 0, 0, 287, 90, "MS Sans Serif", 8, kControls};
