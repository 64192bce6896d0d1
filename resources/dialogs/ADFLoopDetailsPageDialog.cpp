// Page 274, "Details" of a data-format loop: its members in the grid "ADFLOOPGRID".
#include "resources/dialogs/ADFMemberPageControls.h"
#include "resources/dialogs/ClientDialogs.h"

namespace {
constexpr auto kControls = dialogs::MemberPageControls({"Loop Name", 1338, 64, 21, 1391, "ADFLOOPGRID"});
} // namespace

const DialogTemplate kADFLoopDetailsPageDialog = dialogs::MemberPageDialog(274, kControls);
