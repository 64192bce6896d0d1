/*
 * Holds the installed login dialog and system host as plain pointers that are not owned, so
 * whoever installs one must keep it alive until it is replaced. Without a dialog, a built-in one
 * connects directly and returns IDOK or IDCANCEL.
 */
#include "core/SystemSeams.h"

#include "core/EDILogicalDB.h"

namespace {
// No status window to write to: the connect simply runs.
class SilentStatus : public ILoginStatusWindow {
public:
    void SetStatusText(BOOL, const std::string&) override {}
};

class DirectConnect : public ILoginDialog {
public:
    int Run(CEDILogicalDB& owner, int mode, const std::string&, const std::string&,
            const std::string&) override {
        SilentStatus status;
        // Any mode other than kConnectMode reconnects.
        const BOOL connected = mode == kConnectMode ? owner.Connect(&status) : owner.Reconnect(&status);
        return connected ? IDOK : IDCANCEL;
    }
};

ILoginDialog* g_loginDialog = nullptr;
ISystemHost* g_systemHost = nullptr;
} // namespace

void SetLoginDialog(ILoginDialog* dialog) {
    g_loginDialog = dialog;
}

ILoginDialog& GetLoginDialog() {
    static DirectConnect direct;
    return g_loginDialog ? *g_loginDialog : direct;
}

void SetSystemHost(ISystemHost* host) {
    g_systemHost = host;
}

ISystemHost* GetSystemHost() {
    return g_systemHost;
}
