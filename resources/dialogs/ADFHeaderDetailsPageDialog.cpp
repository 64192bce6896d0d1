// Page 265, "Details" of a data format: its members in the grid "ADFHEADERGRID".
#include "resources/dialogs/ADFMemberPageControls.h"
#include "resources/dialogs/ClientDialogs.h"

namespace {
constexpr auto kControls = dialogs::MemberPageControls({"Data Format Name", 1364, 68, 21, 1464, "ADFHEADERGRID"});
} // namespace

const DialogTemplate kADFHeaderDetailsPageDialog = dialogs::MemberPageDialog(265, kControls);
