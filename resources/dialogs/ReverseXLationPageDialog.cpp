// Page 143, "General" of a reverse translation table: its name (with its key marker), description, the
// type and length of its two values (each with its key marker), and the grid of its value pairs with
// Insert and Delete.
#include "resources/dialogs/ClientDialogs.h"
#include "resources/dialogs/XLationPageControls.h"

namespace {
using namespace dialogs::xlationpage;

constexpr auto kControls =
    XLationPageControls("EDI &Standard Or Trading Partner Variable", "&Local Variable", "RXTABLEGRID");
} // namespace

const DialogTemplate kReverseXLationPageDialog = XLationPageDialog(143, kControls);
