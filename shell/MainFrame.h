// CMainFrame: the program's MDI main window: the main menu, the navigator bar (one big button per
// functional area and the system selector), the status bar, the commands that belong to no document, and
// the user's web and XML links in the Help menu. It keeps the selected system, the maximize-at-start
// setting and its window rectangle as its per-user state.
#pragma once

#include "platform/ui/ComboBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/Static.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "shell/HelpLinks.h"
#include "shell/ShellDialogHost.h"

#include <string>
#include <vector>

class CCmdUI;
class CEIFile;

class CMainFrame : public CMDIFrameWnd, public IMainFrameSettings {
    DECLARE_DYNCREATE(CMainFrame)

public:
    static constexpr UINT kResourceId = 2;
    static constexpr UINT kSystemSelectorId = 32780;
    static constexpr int kSystemSelectorButton = 9;
    static constexpr const char* kStateName = "MainFrame";

    CMainFrame();
    ~CMainFrame() override;

    // Registers the frame with the application state and restores its state, fills the system selector
    // and places the window. FALSE only when the selector cannot be filled.
    BOOL RestorePlacement();
    BOOL LoadProjectSelector(const std::vector<std::string>& systems);
    BOOL GetSelectedProject(std::string& name) const override;
    // Selects the first system whose name begins with the text, ignoring case.
    BOOL SelectProject(const std::string& name);
    BOOL GetMaximizeMainWindow() const override { return m_wRestoreSize == 0; }
    void SetMaximizeMainWindow(BOOL maximize) override { m_wRestoreSize = maximize ? 0 : 1; }

    // The per-user state: version mark, selected system, restore-size flag and the window rectangle.
    void Serialize(CArchive& ar) override;

    void LoadWebLinks();
    void LoadXmlLinks();
    const CHelpLinks& GetWebLinks() const { return m_webLinks; }
    const CHelpLinks& GetXmlLinks() const { return m_xmlLinks; }

    // Imports an opened file as one object (an XML DTD) into the selected system, or into the one the user
    // chooses when several are installed; the file is closed afterwards. While it runs (its load lets the
    // window repaint) the frame refuses to close and to start another import.
    void ImportFileIntoSystem(CEIFile& file);

    CToolBar& GetNavigatorBar() { return m_wndNavigatorBar; }
    CComboBox& GetSystemSelector() { return m_wndSystemSelector; }
    CStatusBar& GetStatusBar() { return m_wndStatusBar; }

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    void OnClose() override;
    // The link commands open their address; every other command goes the frame's way.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    BOOL CreateNavigatorBar();
    void PlaceSystemSelector();
    void OnFunctionalArea(const char* area);
    void OnOpenBrowser();
    // "Open Import File...": an export/import file opens in its tree window, a DTD file goes into a system.
    void OnOpenImportFile();
    void OnNavigatorBar();
    void OnUpdateNavigatorBar(CCmdUI* ui);
    void OnUpdateNeedsSystems(CCmdUI* ui);
    void OnPreferences();
    void OnQueryList();
    void OnReportList();
    void OnMessageLog();
    void OnEventLog();
    void OnSystems();
    void OnCustomize();
    void OnAbout();
    // Commands whose windows belong to parts of the client that this version does not have.
    // Command 32837: the release-migration wizard, then the migration it was told to carry out.
    void OnReleaseMigration();
    void OnUpdateHelpContents(CCmdUI* ui);
    BOOL OpenLink(UINT id);
    void PlaceWindow();

    CStatusBar m_wndStatusBar;
    CToolBar m_wndNavigatorBar;
    CStatic m_wndSystemLabel;
    CComboBox m_wndSystemSelector;
    std::string m_strSystemName;
    BOOL m_bImporting = FALSE;
    CHelpLinks m_webLinks{kWebLinkKind};
    CHelpLinks m_xmlLinks{kXmlLinkKind};
    WORD m_wRestoreSize = 0;
    // Signed: a window partly off the left or top edge of the screen has a negative left or top.
    SHORT m_nLeft = 0;
    SHORT m_nTop = 0;
    SHORT m_nRight = 0;
    SHORT m_nBottom = 0;
};
