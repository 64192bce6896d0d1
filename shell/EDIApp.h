// CEDIApp: the program's one application object. It owns the services every part reaches through it
// (application state, message service, configuration agent, report manager), runs the start-up sequence and
// the orderly exit, makes the three document templates on first use, opens systems (connect, release check,
// update of the system's database) and the list and tree windows on them, and keeps the drag-and-drop state
// and the private clipboard format the program's windows share.
#pragma once

#include "editor/AppDragState.h"
#include "platform/ui/WinApp.h"
#include "services/MessageLog.h"
#include "shell/AppMigrationSystems.h"
#include "shell/AppObManagerHost.h"
#include "shell/AppQueryServices.h"
#include "shell/AppReportHost.h"
#include "shell/AppState.h"
#include "shell/ConfigAgent.h"
#include "shell/ConfigMessageLogStore.h"
#include "shell/ListWindowReopen.h"

#include <memory>
#include <string>
#include <vector>

class CDocTemplate;
class CEDILogicalDB;
class CEIFile;
class CImageList;
class CMainFrame;
class CQuery;
class CReportManager;
class CWnd;
struct MSG;

class CEDIApp : public CWinApp, public IListWindowOpener, public IAppDragState {
public:
    enum TemplateIndex { listTemplate = 0, editorTemplate = 1, treeTemplate = 2 };
    static constexpr const char* kClipboardFormatName = "VLClient Data";
    static constexpr const char* kDefaultTreeName = "Database Tree View";
    static constexpr const char* kImportFileViewTitle = "Import File View";

    CEDIApp();
    ~CEDIApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // Saves the open documents, then the states of the main frame, the application state and the message
    // service; FALSE (the user cancelled) keeps the program running and stores nothing.
    BOOL SaveAllModified() override;
    // Every message the program's loops dispatch passes here first: the splash window takes input.
    BOOL PreTranslateMessage(MSG* msg) override;

    CMessageLog& GetMessageLog() { return m_messageLog; }
    CAppState& GetAppState() { return m_appState; }
    CConfigAgent& GetConfigAgent() { return m_configAgent; }
    CAppQueryServices& GetAppQueryServices() { return m_queryServices; }
    CAppObManagerHost& GetAppObManagerHost() { return m_obManagerHost; }
    CAppReportHost& GetAppReportHost() { return m_reportHost; }
    CAppMigrationSystems& GetAppMigrationSystems() { return m_migrationSystems; }
    // The report manager, made and opened during start-up; nullptr before that and after exit.
    CReportManager* GetReportManager() const { return m_pReportManager.get(); }
    CMainFrame* GetMainFrame() const;

    // The drag state every window of the program shares (installed for editor/ as its IAppDragState).
    CImageList* GetDragImageList() const override { return m_pDragImageList; }
    void SetDragImageList(CImageList* list) override { m_pDragImageList = list; }
    BOOL IsDragImageHidden() const override { return m_bDragImageHidden; }
    void SetDragImageHidden(BOOL hidden) override { m_bDragImageHidden = hidden; }
    CWnd* GetDragTarget() const override { return m_pDragTarget; }
    void SetDragTarget(CWnd* target) override { m_pDragTarget = target; }
    // Registered on the first call; 0 when it cannot be.
    UINT GetClipboardFormat() override;

    // The template, made on first use; nullptr for another index or while a class of its row is missing.
    CDocTemplate* GetDocTemplate(int index);

    // The open system of that name (connecting and checking it on first use), or nullptr after a message.
    // An empty name means the system selected in the main frame.
    CEDILogicalDB* OpenSystem(const std::string& systemName) override;
    // TRUE when the system's database carries this client's release; else 12006 or 12008.
    BOOL CheckDatabaseRelease(CEDILogicalDB* system);
    // Brings a system's PC database up to the fix-pack level; TRUE for every other database.
    BOOL UpdateSystemDatabase(CEDILogicalDB* system);

    BOOL OpenListWindowForObject(const std::string& systemName, const std::string& listName) override;
    // The window's tabs take the loaded queries over.
    BOOL OpenListWindow(CEDILogicalDB* system, std::vector<std::unique_ptr<CQuery>> queries, int section,
                        const std::string& title);
    BOOL OpenQueryResult(const std::string& systemName, const std::string& queryName, int queryType);
    BOOL OpenDatabaseTree(CEDILogicalDB* system, const std::string& treeName) override;
    // The tree window of an opened export/import file, which the window takes over.
    BOOL OpenImportFileTree(std::unique_ptr<CEIFile> file);

    // F1: nothing while a message box without help is up; else help for the active window.
    void OnHelp() override;

protected:
    // The first step of start-up: the program's composition root. A test's application object puts its
    // stand-ins in after it.
    virtual void Compose();

private:
    std::string CommandLineAfterProgram() const;
    BOOL StartServices(CMainFrame& frame);
    BOOL OpenReportEngine();
    CEDILogicalDB* OpenSystemOnce(std::string name);

    CDocTemplate* m_pTemplates[3] = {nullptr, nullptr, nullptr};
    CAppState m_appState;
    CMessageLog m_messageLog;
    CConfigAgent m_configAgent;
    CConfigMessageLogStore m_logStore{m_configAgent, m_appState};
    // The composition root gives it the prompt dialog of stored queries.
    CAppQueryServices m_queryServices{m_configAgent, nullptr};
    CAppObManagerHost m_obManagerHost{*this};
    CAppReportHost m_reportHost{*this};
    CAppMigrationSystems m_migrationSystems{*this};
    std::unique_ptr<CReportManager> m_pReportManager;
    CImageList* m_pDragImageList = nullptr;
    BOOL m_bDragImageHidden = FALSE;
    CWnd* m_pDragTarget = nullptr;
    UINT m_nClipboardFormat = 0;
};

// The application object, or nullptr when the running application is another one (tests).
CEDIApp* GetEDIApp();
