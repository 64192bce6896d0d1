// Page 275, "General" of a data-format record: its dictionary, record-ID info and name (the key, each with
// its marker), its description and its record ID.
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
    {ControlKind::Button, 2208, "BITBUT", kMarker, 4, 40, 6, 8},
    {ControlKind::Static, -1, "Record &Name", SS_LEFT, 12, 41, 64, 8},
    {ControlKind::Edit, 1362, "", kField, 80, 39, 120, 12},
    {ControlKind::Static, -1, "Descri&ption", SS_LEFT, 12, 57, 64, 8},
    {ControlKind::Edit, 1343, "", kField, 80, 55, 230, 12},
    {ControlKind::Button, 1358, "BITBUT", kMarker, 4, 72, 6, 8},
    {ControlKind::Static, -1, "Re&cord ID", SS_LEFT, 12, 73, 64, 8},
    {ControlKind::Edit, 1098, "", kField, 80, 71, 80, 12},
    kWhereUsed,
};
} // namespace

const DialogTemplate kADFRecordGeneralPageDialog = dialogs::adfgeneral::GeneralPageDialog(275, kControls);
