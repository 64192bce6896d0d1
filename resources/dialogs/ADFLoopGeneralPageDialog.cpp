// Page 273, "General" of a data-format loop: its dictionary, record-ID info and name (the key, each with its
// marker) and its description.
#include "resources/dialogs/ADFGeneralPageControls.h"
#include "resources/dialogs/ClientDialogs.h"

namespace {
using namespace dialogs::adfgeneral;

constexpr DialogControl kControls[] = {
    kDictionaryMarker,
    kDictionaryLabel,
    kDictionaryCombo,
    {ControlKind::Button, 1656, "BITBUT", kMarker, 4, 24, 6, 8},
    {ControlKind::Static, -1, "Record ID &Info", SS_LEFT, 12, 25, 64, 8},
    {ControlKind::ComboBox, 1658, "", kNameList, 80, 23, 120, 90},
    {ControlKind::Button, 1089, "BITBUT", kMarker, 4, 40, 6, 8},
    {ControlKind::Static, -1, "Loop &Name", SS_LEFT, 12, 41, 64, 8},
    {ControlKind::Edit, 1338, "", kField, 80, 39, 120, 12},
    {ControlKind::Static, -1, "Descri&ption", SS_LEFT, 12, 57, 64, 8},
    {ControlKind::Edit, 1343, "", kField, 80, 55, 230, 12},
    kWhereUsed,
};
} // namespace

const DialogTemplate kADFLoopGeneralPageDialog = dialogs::adfgeneral::GeneralPageDialog(273, kControls);
