// CWinApp: the program's one application object. It parses the command line, keeps the profile (the
// private profile file until SetRegistryKey switches it to the registry form), owns the document
// templates, runs InitInstance, the message loop with idle-time updates and ExitInstance, is the last
// stop of command routing and serves help requests.
#pragma once

#include "platform/ui/CmdTarget.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"

#include <memory>
#include <string>
#include <vector>

class CDocTemplate;
class CWnd;
class ProfileStore;
struct MSG;

inline constexpr UINT HELP_CONTENTS = 0x0003;
inline constexpr UINT HELP_HELPONHELP = 0x0004;
inline constexpr UINT HELP_FINDER = 0x000B;

// The command line as the class library reads it: flags ("/x" or "-x") and one file name.
class CCommandLineInfo {
public:
    virtual ~CCommandLineInfo() = default;
    // One word of the command line; `flag` when it began with '/' or '-' (which is then removed).
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    std::string m_strFileName;
};

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)

public:
    // Without a name the application goes by its title string (AFX_IDS_APP_TITLE).
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance() { return TRUE; }
    // Runs the message loop until the main window goes; returns ExitInstance's result.
    virtual int Run();
    // Idle-time work; the base updates the main frame's bars on the first call after the loop went idle.
    // TRUE asks for another call.
    virtual BOOL OnIdle(LONG count);
    virtual int ExitInstance() { return 0; }
    // Sees key and mouse-button presses before their window; TRUE takes the message.
    virtual BOOL PreTranslateMessage(MSG* msg) { return FALSE; }

    // Hands the template to the application, which deletes it at exit.
    void AddDocTemplate(CDocTemplate* docTemplate);
    const std::vector<std::unique_ptr<CDocTemplate>>& GetDocTemplates() const { return m_templates; }
    // Asks every template's documents to save; FALSE when the user cancelled.
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL endSession);

    // Feeds every word of the command line to the record.
    void ParseCommandLine(CCommandLineInfo& info);
    // The words the program was started with (the program name first).
    const std::vector<std::string>& GetArguments() const { return m_arguments; }

    // From here on the profile is the registry form: one file for the key and the application name.
    void SetRegistryKey(const std::string& key);
    void SetRegistryKey(UINT stringId);
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& defaultValue = {});
    int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue);
    BOOL WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);
    BOOL WriteProfileInt(const std::string& section, const std::string& entry, int value);
    ProfileStore& GetProfile();

    void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);
    // Help for the active frame: the frame (and its views) answer WM_COMMANDHELP, else its resource topic.
    virtual void OnHelp();
    void OnHelpFinder();
    void OnHelpIndex();
    void OnHelpUsing();
    // Closes the main window as its close box does.
    void OnAppExit();

    // The name given, else the title string (AFX_IDS_APP_TITLE), else the program's file name: the string
    // table may come in only once the program starts.
    std::string GetAppName() const;

    CWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    std::string m_pszAppName;
    // The program's file name, and the folder of its private profile file under the user's configuration
    // folder (by default both the executable's name).
    std::string m_pszExeName;
    std::string m_pszProfileFolder;

private:
    friend int AfxWinMain(int argc, char** argv);
    void Start(int argc, char** argv);

    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::vector<std::string> m_arguments;
    std::unique_ptr<ProfileStore> m_profile;
    LONG m_idleCount = 0;
};

// The one application object, or nullptr.
CWinApp* AfxGetApp();
// The program's entry: starts the window system, runs InitInstance, then the message loop and
// ExitInstance. A failed InitInstance loses its main window, gets ExitInstance, ends the program with 1.
int AfxWinMain(int argc, char** argv);
