// Dialog 267, "Report List Window": functional area, report type and the stored reports of that type, with
// the commands on them. It has no close box: Close is its way out, and Escape does nothing.
#include "resources/dialogs/ClientDialogs.h"
#include "resources/dialogs/ListWindowControls.h"

namespace {
using namespace dialogs::listwindow;

constexpr DialogControl kControls[] = {
    kAreaLabel,
    AreaCombo(2191),
    TypeLabel("Report &Type"),
    TypeList(1093),
    ItemLabel("Report &List"),
    ItemList(1096),
    Command(1090, "&Print", 17),
    Command(1027, "Pre&view", 35),
    Command(1075, "&New", 59),
    Command(1077, "&Edit", 77),
    Command(1082, "&Delete", 95),
    kClose,
};
} // namespace

const DialogTemplate kReportListDialog = ListWindowDialog(267, "Report List Window", kControls);
