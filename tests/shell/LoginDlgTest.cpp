/*
 * Defines a system while a scripted login dialog is up and checks the caption and texts the dialog
 * ends with. Define does this for both tests: it installs the dialog, lets SetDefinition connect,
 * copies the texts out and takes its registrations back. One test uses the agent's own data
 * source, the other a name that cannot connect.
 */
#include "shell/LoginDlg.h"

#include "core/EDILogicalDB.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/UiApplication.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/ShellDialogFixture.h"

namespace {
class LoginDlgTest : public ShellDialogTest {
protected:
    struct Seen {
        std::string caption, first, second, firstStatus, secondStatus;
    };

    // Defines a system on the data source behind the login dialog; returns whether it connected.
    bool Define(const std::string& name, const std::string& dataSource, Seen& seen, const char* screenshot) {
        CLoginDlg login;
        SetLoginDialog(&login);
        ScriptedDialogs scripts;
        scripts.On(CLoginDlg::kTemplateId, [&](CWnd& open) {
            // The connect starts from a posted message, once the dialog is up.
            EXPECT_FALSE(static_cast<CLoginDlg&>(open).IsDialogEnded());
            EXPECT_TRUE(guitest::RunUntilDialogEnds(open));
            // Read inside the script, after the connect has ended the dialog but while its
            // controls can still be asked for their texts.
            seen = {open.GetWindowText(), open.GetDlgItemText(CLoginDlg::kFirstText),
                    open.GetDlgItemText(CLoginDlg::kSecondText), open.GetDlgItemText(CLoginDlg::kFirstStatus),
                    open.GetDlgItemText(CLoginDlg::kSecondStatus)};
            if (screenshot) {
                EXPECT_FALSE(guitest::Screenshot(open, screenshot).empty());
            }
        });
        CEDILogicalDB system;
        const bool defined = system.SetDefinition(name, dataSource);
        // The system is a local of this function, so a successful definition must be taken out of
        // the application state before the object is destroyed.
        if (defined)
            m_appState->UnregisterObject(&system);
        // The dialog is a local as well; the pointer to it must not outlive this call.
        SetLoginDialog(nullptr);
        EXPECT_TRUE(scripts.unscripted.empty());
        return defined;
    }
};
} // namespace

TEST_F(LoginDlgTest, ConnectsBehindTheDialogAndShowsTheOutcome) {
    StartWithSystems({});
    Seen seen;
    ASSERT_TRUE(Define("SYSA", m_agent->GetConfigDSN(), seen, "login_114")) << m_messages->AllTexts();
    EXPECT_EQ(seen.caption, "VL Client Login (SYSA System)");
    EXPECT_EQ(seen.first, "Data Source Name: " + m_agent->GetConfigDSN());
    EXPECT_EQ(seen.second, "");
    EXPECT_EQ(seen.firstStatus, "Connected");
    EXPECT_EQ(seen.secondStatus, "");
}

TEST_F(LoginDlgTest, AFailedConnectEndsTheDialogWithCancel) {
    StartWithSystems({});
    Seen seen;
    EXPECT_FALSE(Define("SYSB", "NoSuchSource", seen, nullptr));
    EXPECT_EQ(seen.firstStatus, "Failed");
}
