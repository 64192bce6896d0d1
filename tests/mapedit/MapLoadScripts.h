// The Loading the Map dialog in tests: every opening runs window events until the dialog has ended, as
// its modal loop would (a test process has no main loop to nest one in once a frame has ended it). A test
// may act on the open dialog before its load starts.
#pragma once

#include "platform/ui/DialogScripts.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <functional>

class MapLoadScripts {
public:
    static constexpr UINT kLoadDialog = 361;

    MapLoadScripts() { Queue(); }

    std::function<void(CWnd& dialog)> beforeLoad;
    int openings = 0;

private:
    void Queue() {
        m_scripts.On(kLoadDialog, [this](CWnd& dialog) {
            Queue();
            ++openings;
            if (beforeLoad)
                beforeLoad(dialog);
            guitest::RunUntilDialogEnds(dialog);
        });
    }

    ScriptedDialogs m_scripts;
};
