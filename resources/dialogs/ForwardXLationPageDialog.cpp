// Page 142, "General" of a forward translation table: its name (with its key marker), description, the
// type and length of its two values (each with its key marker), and the grid of its value pairs with
// Insert and Delete.
#include "resources/dialogs/ClientDialogs.h"
#include "resources/dialogs/XLationPageControls.h"

namespace {
using namespace dialogs::xlationpage;

constexpr auto kControls =
    XLationPageControls("&Local Variable", "EDI &Standard Or Trading Partner Variable", "FXTABLEGRID");
} // namespace

const DialogTemplate kForwardXLationPageDialog = XLationPageDialog(142, kControls);
