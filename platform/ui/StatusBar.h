// CStatusBar: the bar at the bottom of a frame: a message pane (the idle text, command prompts and help
// notes) and indicator panes whose texts are their strings.
#pragma once

#include "platform/ui/ControlBar.h"
#include "platform/ui/StandardIds.h"

#include <string>
#include <vector>

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)

public:
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT id = AFX_IDW_STATUS_BAR);
    // One pane per id: ID_SEPARATOR for the message pane, else an indicator showing the id's string.
    BOOL SetIndicators(const UINT* ids, int count);
    int GetCount() const;
    int CommandToIndex(UINT id) const;
    BOOL SetPaneText(int index, const std::string& text);
    std::string GetPaneText(int index) const;
    // What the message area shows the user: a prompt shown over the message pane, else that pane's text.
    std::string GetShownMessage() const;

    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override {}

private:
    std::vector<UINT> m_ids;
};
