/*
 * Drives the dialog that adds or edits a system, from the entries typed into it to the row in
 * TLogicalDB, the stored colour and the notice sent to the list frame. The dialogs are modal, so
 * each test registers its scripts first; DoModal then runs them against the open window, and a
 * nested script answers the colour dialog that the edit dialog opens. Results are captured inside
 * the script and mostly checked after DoModal has returned. The cases cover a new system, refused
 * entries, a system that is already open and one whose row has gone.
 */
#include "shell/SystemEditDlg.h"

#include "core/EDILogicalDB.h"
#include "core/SystemSeams.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/UiApplication.h"
#include "shell/LoginDlg.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/ShellDialogFixture.h"

namespace {
// The three text entries of the dialog, used both for what a test types and for what it reads
// back.
struct Entries {
    std::string name, dataSource, qualifier;
};

// Fills the fields without pressing OK. The assertion leaves only this helper, not the calling
// test.
void Enter(CWnd& dialog, const Entries& entries) {
    dialog.SetDlgItemText(CSystemEditDlg::kSystemName, entries.name);
    auto* sources = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CSystemEditDlg::kDataSource));
    ASSERT_NE(sources, nullptr);
    // A name the driver manager would list, however it is spelled.
    if (!entries.dataSource.empty() && sources->FindStringExact(-1, entries.dataSource) < 0)
        sources->AddString(entries.dataSource);
    // For an empty data source nothing was added above, so a search that finds nothing gives -1
    // and the combo box is left without a selection. That is how the "should not be empty" case is
    // produced.
    sources->SetCurSel(sources->FindStringExact(-1, entries.dataSource));
    dialog.SetDlgItemText(CSystemEditDlg::kQualifier, entries.qualifier);
}

// The entries of a combo box in list order. A missing control, or one of another type, gives an
// empty list, so the caller's comparison fails instead of the test crashing.
std::vector<std::string> Items(CWnd& dialog, int id) {
    auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
    std::vector<std::string> items(combo ? std::size_t(combo->GetCount()) : 0);
    for (std::size_t i = 0; i < items.size(); ++i)
        combo->GetLBText(int(i), items[i]);
    return items;
}

class SystemEditDlgTest : public ShellDialogTest {};
} // namespace

TEST_F(SystemEditDlgTest, NewSystemListsPlatformsSortedAndSavesItsRowAndColour) {
    StartWithSystems({});
    const std::string dsn = m_agent->GetConfigDSN();
    ScriptedDialogs scripts;
    // Registered before the edit dialog runs, because the click on the colour button opens the
    // colour dialog while the edit dialog is still on the stack.
    scripts.On(kColorDialogScriptId, [](CWnd& open) {
        // A COLORREF is laid out as 0x00BBGGRR, so this is red 0x99, green 0x66 and blue 0x33.
        static_cast<CColorDialog&>(open).SetCurrentColor(0x00336699);
        static_cast<CColorDialog&>(open).EndDialog(IDOK);
    });
    std::vector<std::string> platforms, sources;
    COLORREF swatchBefore = 0, swatchAfter = 0, swatchEdge = 0;
    scripts.On(CSystemEditDlg::kTemplateId, [&](CWnd& open) {
        // Both lists are read before Enter, which may itself add a data source to the combo box.
        platforms = Items(open, CSystemEditDlg::kPlatform);
        sources = Items(open, CSystemEditDlg::kDataSource);
        Enter(open, {"SYSB", dsn, "prod_1"});
        swatchBefore = SwatchInside(open, CSystemEditDlg::kColorSwatch);
        // SendMessage returns only after the click is handled, so the colour dialog has opened and
        // closed before the swatch is read again.
        open.GetDlgItem(CSystemEditDlg::kChangeColor)->SendMessage(BM_CLICK);
        swatchAfter = SwatchInside(open, CSystemEditDlg::kColorSwatch);
        swatchEdge = SwatchEdge(open, CSystemEditDlg::kColorSwatch);
        EXPECT_FALSE(guitest::Screenshot(open, "system_213_new").empty());
        open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    {
        // The inner block destroys the dialog before the checks below, which expect the system
        // object it made to be gone.
        CSystemEditDlg dialog;
        dialog.m_bNewSystem = TRUE;
        ASSERT_EQ(dialog.DoModal(), IDOK) << m_messages->AllTexts();
    }
    // The swatch shows a new system's grey, then the chosen colour, outlined with the default pen.
    EXPECT_EQ(swatchBefore, 0x00808080u);
    EXPECT_EQ(swatchAfter, 0x00336699u);
    EXPECT_EQ(swatchEdge, 0u);
    EXPECT_EQ(platforms, (std::vector<std::string>{"HPX-KR/770", "KTPS", "OVX", "Windows"}));
    EXPECT_NE(std::find(sources.begin(), sources.end(), dsn), sources.end());
    // No platform chosen: the default one is stored.
    EXPECT_EQ(Rows("RunDSN, RunLoc, SrvPlatform FROM TLogicalDB WHERE DBName = 'SYSB'"),
              (std::vector<std::vector<std::string>>{{dsn, "prod_1", "HPX-KR/770"}}));
    ASSERT_EQ(m_listFrame.notices.size(), 1u);
    EXPECT_EQ(m_listFrame.notices[0].kind, 3u);
    EXPECT_EQ(m_listFrame.notices[0].color, 0x00336699u);
    // The colour reached the new system's per-user state under its new name.
    EXPECT_EQ(StoredColor("SYSB"), 0x00336699u);
    // The system object the dialog made is released once the dialog is gone.
    EXPECT_EQ(m_appState->FindObjectByName(CEDILogicalDB::kStateKind, "SYSB"), nullptr);
    EXPECT_EQ(m_appState->FindObjectByName(CEDILogicalDB::kStateKind, ""), nullptr);
    EXPECT_NE(
        m_messages->AllTexts().find("Some changes take effect only after the application is restarted."),
        std::string::npos);
}

TEST_F(SystemEditDlgTest, RefusedEntriesKeepTheDialogOpenAndWriteNothing) {
    StartWithSystems({});
    const std::string dsn = m_agent->GetConfigDSN();
    // Each case breaks the rule for a single field and leaves the others acceptable, so the
    // message can be tied to that field. A leading digit is refused in 1PROD, while the test above
    // stores prod_1: digits are refused only in front. A line break in the data source is refused
    // with the same message as a semicolon.
    const struct {
        Entries entries;
        const char* message;
    } cases[] = {
        {{"SYSB", dsn, "A;DROP TABLE TLogicalDB"}, "The Database Qualifier may hold only letters"},
        {{"SYSB", dsn, "1PROD"}, "The Database Qualifier may hold only letters"},
        {{"SYSB", dsn, "PROD X"}, "The Database Qualifier may hold only letters"},
        {{"", dsn, ""}, "System Name should be between 1 and 30 characters long"},
        {{"SYSB", "", ""}, "Runtime Data Source Name should not be empty"},
        {{"SYSB", dsn + ";Servername=127.0.0.1;Port=5433", ""},
         "A data source name may not hold a semicolon"},
        {{"SYSB", dsn + "\nDatabase=/tmp/elsewhere.db", ""}, "A data source name may not hold a semicolon"},
        {{"SYSA", dsn, ""}, "This system already exists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries.name + "/" + c.entries.dataSource + "/" + c.entries.qualifier);
        // Clears what earlier cases reported; several cases expect the same text and could
        // otherwise match an old message.
        FreshMessages();
        ScriptedDialogs scripts;
        bool stayedOpen = false;
        scripts.On(CSystemEditDlg::kTemplateId, [&](CWnd& open) {
            Enter(open, c.entries);
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            auto& dialog = static_cast<CSystemEditDlg&>(open);
            // Has to be read before EndDialog below, which ends the dialog whatever OK did.
            stayedOpen = !dialog.IsDialogEnded();
            if (std::string(c.message).starts_with("The Database Qualifier")) {
                EXPECT_FALSE(guitest::Screenshot(open, "system_213_bad_qualifier").empty());
            }
            // A refused OK leaves the modal loop running, so the script must end the dialog itself
            // or DoModal would not return.
            dialog.EndDialog(IDCANCEL);
        });
        CSystemEditDlg dialog;
        dialog.m_bNewSystem = TRUE;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_TRUE(stayedOpen);
        EXPECT_NE(m_messages->AllTexts().find(c.message), std::string::npos) << m_messages->AllTexts();
    }
    // SYSA is the one system there from the start. The last case tried to add it again with
    // another data source, so its RunDSN is checked as well as the count.
    EXPECT_EQ(Value("COUNT(*) FROM TLogicalDB"), "1");
    EXPECT_EQ(Value("RunDSN FROM TLogicalDB WHERE DBName = 'SYSA'"), "SYSA");
}

TEST_F(SystemEditDlgTest, EditingAnOpenSystemShowsItsRowAndRecoloursItAtOnce) {
    StartWithSystems({});
    const std::string dsn = m_agent->GetConfigDSN();
    // KTPS is not the platform stored by default (HPX-KR/770 in the first test), so seeing it in
    // the dialog shows that it was read from the row.
    m_direct->ExecuteSQL("UPDATE TLogicalDB SET RunDSN = '" + dsn +
                         "', RunLoc = 'Q1', SrvPlatform = 'KTPS' WHERE DBName = 'SYSA'");
    // SYSA is open, as the program opens a system: connected behind the login dialog and registered.
    CEDILogicalDB open;
    {
        CLoginDlg login;
        SetLoginDialog(&login);
        ScriptedDialogs connecting;
        connecting.On(CLoginDlg::kTemplateId, [](CWnd& login) { guitest::RunUntilDialogEnds(login); });
        const BOOL opened = open.SetDefinition("SYSA", dsn);
        // Cleared before the assertion, which can leave the test, so that no pointer to the local
        // login dialog stays registered.
        SetLoginDialog(nullptr);
        ASSERT_TRUE(opened) << m_messages->AllTexts();
    }
    ScriptedDialogs scripts;
    scripts.On(kColorDialogScriptId, [](CWnd& color) {
        static_cast<CColorDialog&>(color).SetCurrentColor(0x000000FF);
        static_cast<CColorDialog&>(color).EndDialog(IDOK);
    });
    Entries shown;
    std::string platform;
    BOOL nameEnabled = TRUE;
    scripts.On(CSystemEditDlg::kTemplateId, [&](CWnd& dialog) {
        // The fields are read before the script changes anything; Q1 is what the row held, and Q2
        // typed below is what must be saved.
        shown = {dialog.GetDlgItemText(CSystemEditDlg::kSystemName),
                 dialog.GetDlgItemText(CSystemEditDlg::kDataSource),
                 dialog.GetDlgItemText(CSystemEditDlg::kQualifier)};
        platform = dialog.GetDlgItemText(CSystemEditDlg::kPlatform);
        nameEnabled = dialog.GetDlgItem(CSystemEditDlg::kSystemName)->IsWindowEnabled();
        EXPECT_FALSE(guitest::Screenshot(dialog, "system_213_edit").empty());
        dialog.GetDlgItem(CSystemEditDlg::kChangeColor)->SendMessage(BM_CLICK);
        dialog.SetDlgItemText(CSystemEditDlg::kQualifier, "Q2");
        dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    {
        CSystemEditDlg dialog;
        dialog.m_strSystemName = "SYSA";
        ASSERT_EQ(dialog.DoModal(), IDOK) << m_messages->AllTexts();
        // The dialog works on the object already registered for SYSA instead of making its own.
        // That is why the notice below carries the address of open and why open has the new colour
        // without being reloaded.
        EXPECT_TRUE(dialog.m_bBorrowed);
    }
    EXPECT_EQ(shown.name, "SYSA");
    EXPECT_EQ(shown.dataSource, dsn);
    EXPECT_EQ(shown.qualifier, "Q1");
    EXPECT_EQ(platform, "KTPS");
    // Rows are found by DBName, so the name of an existing system is shown but cannot be changed.
    EXPECT_FALSE(nameEnabled);
    EXPECT_EQ(open.GetColor(), 0x000000FFu);
    ASSERT_EQ(m_listFrame.notices.size(), 1u);
    EXPECT_EQ(m_listFrame.notices[0].system, &open);
    EXPECT_EQ(Value("RunLoc FROM TLogicalDB WHERE DBName = 'SYSA'"), "Q2");
    // An open system stores its colour at once, not only when it closes.
    open.Disconnect();
    EXPECT_EQ(StoredColor("SYSA"), 0x000000FFu);
}

TEST_F(SystemEditDlgTest, ASystemWhoseRowIsGoneCannotBeEdited) {
    StartWithSystems({});
    const std::string dsn = m_agent->GetConfigDSN();
    // The row is removed after start-up, so the name was valid when the configuration was opened
    // and is missing only when the dialog looks it up.
    m_direct->ExecuteSQL("DELETE FROM TLogicalDB");
    ScriptedDialogs scripts;
    CSystemEditDlg dialog;
    dialog.m_strSystemName = "SYSA";
    // Initialisation fails before a window appears: DoModal returns its own failure code, and the
    // script recorder, which has no scripts here, sees no dialog opened.
    EXPECT_EQ(dialog.DoModal(), CSystemEditDlg::kInitFailed);
    EXPECT_EQ(scripts.opened.size(), 0u);
    EXPECT_NE(m_messages->AllTexts().find("The selected system no longer exists."), std::string::npos);
}
