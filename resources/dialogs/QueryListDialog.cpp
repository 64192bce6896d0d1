// Dialog 262, "Query List Window": functional area, query type and the stored queries of that type, with
// the commands on them. It has no close box: Close is its way out, and Escape does nothing.
#include "resources/dialogs/ClientDialogs.h"
#include "resources/dialogs/ListWindowControls.h"

namespace {
using namespace dialogs::listwindow;

constexpr DialogControl kControls[] = {
    kAreaLabel,
    AreaCombo(1299),
    TypeLabel("Query &Type"),
    TypeList(1080),
    ItemLabel("Query &List"),
    ItemList(1081),
    Command(1075, "&New", 17),
    Command(1077, "&Edit", 35),
    Command(1084, "Co&py", 53),
    Command(1082, "&Delete", 71),
    Command(1025, "&Run", 95),
    kClose,
};
} // namespace

const DialogTemplate kQueryListDialog = ListWindowDialog(262, "Query List Window", kControls);
