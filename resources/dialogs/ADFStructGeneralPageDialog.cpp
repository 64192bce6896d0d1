// Page 277, "General" of a data-format structure: its dictionary and name (the key, each with its marker)
// and its description.
#include "resources/dialogs/ADFGeneralPageControls.h"
#include "resources/dialogs/ClientDialogs.h"

namespace {
using namespace dialogs::adfgeneral;

constexpr DialogControl kControls[] = {
    kDictionaryMarker,
    kDictionaryLabel,
    kDictionaryCombo,
    {ControlKind::Button, 2209, "BITBUT", kMarker, 4, 24, 6, 8},
    {ControlKind::Static, -1, "&Structure Name", SS_LEFT, 12, 25, 64, 8},
    {ControlKind::Edit, 1363, "", kField, 80, 23, 120, 12},
    {ControlKind::Static, -1, "Descri&ption", SS_LEFT, 12, 41, 64, 8},
    {ControlKind::Edit, 1343, "", kField, 80, 39, 230, 12},
    kWhereUsed,
};
} // namespace

const DialogTemplate kADFStructGeneralPageDialog = dialogs::adfgeneral::GeneralPageDialog(277, kControls);
