// What the tests of the variable panes share: the three panes of a Details page, their lines by upper-case
// name, and a context-menu command run on a line (or off the lines).
#pragma once

#include "mapedit/MapPane.h"
#include "mapedit/MapPaneVarList.h"
#include "mapedit/MapTabPageDetailsAnyToAny.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowMessages.h"

#include <string>

namespace mapvars {

enum Pane { globalPane = 0, localPane = 1, specialPane = 2 };

inline CMapPaneVarList* VariablePane(CMapTabPageDetailsAnyToAny& page, int which) {
    CMapPane* pane = page.GetRootPane() ? page.GetRootPane()->GetChildPane(1) : nullptr;
    pane = pane ? pane->GetChildPane(1) : nullptr;
    pane = pane ? pane->GetChildPane(which) : nullptr;
    return pane ? dynamic_cast<CMapPaneVarList*>(pane->GetVariablePane()) : nullptr;
}

// The lines' upper-case names, one a line.
inline std::string Lines(CMapPaneVarList& pane) {
    std::string out;
    for (int i = 0; i < pane.GetList().GetItemCount(); ++i)
        out += pane.LineKey(i) + "\n";
    return out;
}

inline int LineOf(CMapPaneVarList& pane, const std::string& key) {
    for (int i = 0; i < pane.GetList().GetItemCount(); ++i)
        if (pane.LineKey(i) == key)
            return i;
    return -1;
}

// The line selected (-1: none) and the command sent as the context menu sends it.
inline void Command(CMapPaneVarList& pane, int line, UINT command) {
    pane.GetList().SelectItem(line);
    pane.GetList().SetSelectionMark(line);
    pane.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(command), 0), 0);
    ui::ProcessPendingEvents();
}

} // namespace mapvars
