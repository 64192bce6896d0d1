// What a system (CEDILogicalDB) needs of the shell before the shell's own classes exist: the connect
// dialog that runs its connect or reconnect, and the few answers of the application state and the
// configuration agent it asks for. The shell installs its implementations; tests install their own.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CEDILogicalDB;

// The connect dialog's two status lines, written by the system while it connects.
class ILoginStatusWindow {
public:
    virtual ~ILoginStatusWindow() = default;
    virtual void SetStatusText(BOOL firstLink, const std::string& text) = 0;
};

// CLoginDlg (dialog 114): shows the texts, runs the owner's Connect (mode 1) or Reconnect (mode 0) with
// itself as status window once it is on the screen, and ends with IDOK when that succeeded, else IDCANCEL.
class ILoginDialog {
public:
    static constexpr int kReconnectMode = 0;
    static constexpr int kConnectMode = 1;

    virtual ~ILoginDialog() = default;
    virtual int Run(CEDILogicalDB& owner, int mode, const std::string& caption, const std::string& firstText,
                    const std::string& secondText) = 0;
};

// Without an installed dialog the connect runs at once with no status lines to show, as a program without
// a screen must.
void SetLoginDialog(ILoginDialog* dialog);
ILoginDialog& GetLoginDialog();

// What a system needs of the application: CConfigAgent::GetConfigName.
class ISystemHost {
public:
    virtual ~ISystemHost() = default;
    // The name of the configuration system.
    virtual std::string GetConfigName() const = 0;
};

// nullptr (the default): no object is registered and there is no configuration name.
void SetSystemHost(ISystemHost* host);
ISystemHost* GetSystemHost();
