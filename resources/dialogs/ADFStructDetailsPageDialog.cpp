// Page 271, "Details" of a data-format structure: its members in the grid "ADFSTRUCTGRID".
#include "resources/dialogs/ADFMemberPageControls.h"
#include "resources/dialogs/ClientDialogs.h"

namespace {
constexpr auto kControls = dialogs::MemberPageControls({"Structure Name", 1363, 64, 20, 1393, "ADFSTRUCTGRID"});
} // namespace

const DialogTemplate kADFStructDetailsPageDialog = dialogs::MemberPageDialog(271, kControls);
