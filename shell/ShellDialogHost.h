// What the shell's own dialogs need of the application object before it exists as a class: its
// application state, its configuration agent and its main frame's answers. The application object fills
// it at start-up; tests fill it with their own.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CAppState;
class CConfigAgent;

// The main frame as these dialogs ask it: the system chosen in its systems selector and the
// maximize-at-start setting it keeps in its own state.
class IMainFrameSettings {
public:
    virtual ~IMainFrameSettings() = default;
    // The selected system's name; FALSE when the selector has none.
    virtual BOOL GetSelectedProject(std::string& systemName) const = 0;
    virtual BOOL GetMaximizeMainWindow() const = 0;
    virtual void SetMaximizeMainWindow(BOOL maximize) = 0;
};

struct ShellDialogHost {
    CAppState* appState = nullptr;
    CConfigAgent* agent = nullptr;
    IMainFrameSettings* mainFrame = nullptr;
};

// The host in force; every member is nullptr until it is set.
const ShellDialogHost& GetShellDialogHost();
void SetShellDialogHost(const ShellDialogHost& host);
