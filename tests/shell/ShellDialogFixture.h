// What the tests of the shell's system and settings dialogs share: a configuration database with its
// application state and agent started, a main frame that names a selected system, and a list frame that
// records the notices it is sent. Templates and the dialog host are installed for each test.
#pragma once

#include "platform/ui/Wnd.h"
#include "shell/ShellDialogHost.h"
#include "tests/shell/ConfigDbFixture.h"
#include "tools/schema/DatabaseSetup.h"

#include <string>
#include <vector>

class FakeMainFrame : public IMainFrameSettings {
public:
    BOOL GetSelectedProject(std::string& systemName) const override {
        systemName = selected;
        return !selected.empty();
    }
    BOOL GetMaximizeMainWindow() const override { return maximize; }
    void SetMaximizeMainWindow(BOOL on) override { maximize = on; }

    std::string selected;
    BOOL maximize = FALSE;
};

// A list frame as the application state sees one: it takes the notices of kind 3 and keeps the colour
// their sender carries.
class NoticeRecorder : public CWnd {
public:
    NoticeRecorder();

    struct Notice {
        DWORD kind;
        COLORREF color;
        void* system;
    };
    std::vector<Notice> notices;
};

class ShellDialogTest : public ConfigDbTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Adds TLogicalDB rows beside the fixture's SYSA and starts the agent (which reads the system list).
    void StartWithSystems(const std::vector<std::string>& moreSystems);
    // The display colour kept in the per-user state of a system, as a newly opened system object gets it.
    COLORREF StoredColor(const std::string& system);
    // The colour the dialog shows inside its swatch control, and on the swatch's left edge, as painted now.
    static COLORREF SwatchInside(CWnd& dialog, int swatchId);
    static COLORREF SwatchEdge(CWnd& dialog, int swatchId);

    FakeMainFrame m_mainFrame;
    NoticeRecorder m_listFrame;
    bool m_started = false;
};
