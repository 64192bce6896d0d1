// Page 276, "Details" of a data-format record: its members in the grid "ADFRECORDGRID".
#include "resources/dialogs/ADFMemberPageControls.h"
#include "resources/dialogs/ClientDialogs.h"

namespace {
constexpr auto kControls = dialogs::MemberPageControls({"Record Name", 1362, 64, 20, 1005, "ADFRECORDGRID"});
} // namespace

const DialogTemplate kADFRecordDetailsPageDialog = dialogs::MemberPageDialog(276, kControls);
