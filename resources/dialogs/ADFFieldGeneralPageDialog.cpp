// Page 272, "General" of a data-format field: its dictionary and name (the key, each with its marker), its
// description, data type and length, the literal of its mapping command, its map validations and its user
// code list.
#include "resources/dialogs/ADFGeneralPageControls.h"
#include "resources/dialogs/ClientDialogs.h"

namespace {
using namespace dialogs::adfgeneral;

constexpr DialogControl kControls[] = {
    kDictionaryMarker,
    kDictionaryLabel,
    kDictionaryCombo,
    {ControlKind::Button, 2212, "BITBUT", kMarker, 4, 24, 6, 8},
    {ControlKind::Static, -1, "Field &Name", SS_LEFT, 12, 25, 64, 8},
    {ControlKind::Edit, 2201, "", kField, 80, 23, 120, 12},
    {ControlKind::Static, -1, "Descri&ption", SS_LEFT, 12, 41, 64, 8},
    {ControlKind::Edit, 1343, "", kField, 80, 39, 230, 12},
    {ControlKind::Button, 1357, "BITBUT", kMarker, 4, 56, 6, 8},
    {ControlKind::Static, -1, "Data &Type", SS_LEFT, 12, 57, 64, 8},
    {ControlKind::ComboBox, 1353, "", kCodeList, 80, 55, 40, 120},
    {ControlKind::Button, 1073, "BITBUT", kMarker, 130, 56, 6, 8},
    {ControlKind::Static, -1, "Field &Length", SS_LEFT, 138, 57, 44, 8},
    {ControlKind::Edit, 2203, "", kField, 184, 55, 30, 12},
    {ControlKind::GroupBox, -1, "&Mapping Command", 0, 12, 72, 200, 28},
    {ControlKind::Static, -1, "Literal", SS_LEFT, 20, 85, 30, 8},
    {ControlKind::Edit, 2206, "", kField, 52, 83, 154, 12},
    {ControlKind::Button, 1702, "Send Map Validation", kCheck, 220, 76, 90, 10},
    {ControlKind::Button, 1703, "Receive Map Validation", kCheck, 220, 90, 90, 10},
    {ControlKind::Static, -1, "User &Code List", SS_LEFT, 12, 109, 64, 8},
    {ControlKind::ComboBox, 1069, "", kNameList, 80, 107, 80, 90},
    kWhereUsed,
};
} // namespace

const DialogTemplate kADFFieldGeneralPageDialog = dialogs::adfgeneral::GeneralPageDialog(272, kControls);
