/*
 * Runs the open-browser dialog modally while a registered script plays the user. One test reads
 * the selections the dialog made by itself, double-clicks another area and then checks the members
 * the dialog leaves behind; the other opens it with no system to select. A script has to be
 * registered before DoModal, because it runs inside that call.
 */
#include "shell/OpenBrowserDlg.h"

#include "platform/base/Seams.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/ListBox.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/ShellDialogFixture.h"

namespace {
class OpenBrowserDlgTest : public ShellDialogTest {};
} // namespace

TEST_F(OpenBrowserDlgTest, PreselectsTheMainFramesSystemAndADoubleClickedAreaIsChosen) {
    StartWithSystems({"SYSB"});
    m_mainFrame.selected = "SYSB";
    std::string system, area;
    ScriptedDialogs scripts;
    scripts.On(COpenBrowserDlg::kTemplateId, [&](CWnd& open) {
        auto& systems = dynamic_cast<CListBox&>(*open.GetDlgItem(COpenBrowserDlg::kSystemList));
        auto& areas = dynamic_cast<CListBox&>(*open.GetDlgItem(COpenBrowserDlg::kAreaList));
        system = systems.GetText(systems.GetCurSel());
        area = areas.GetText(areas.GetCurSel());
        EXPECT_FALSE(guitest::Screenshot(open, "open_browser_104").empty());
        areas.SetCurSel(areas.FindStringExact(-1, "Mapping"));
        // SetCurSel sends no notification of its own, so the double click is reported to the
        // parent by hand; this is what ends the dialog with IDOK.
        areas.NotifyParent(LBN_DBLCLK);
    });
    COpenBrowserDlg dialog;
    dialog.m_bOpenAsTree = 1;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(system, "SYSB");
    EXPECT_EQ(area, "Transaction Store");
    EXPECT_EQ(dialog.m_strSystemName, "SYSB");
    EXPECT_EQ(dialog.m_strFunctionalArea, "Mapping");
    EXPECT_EQ(dialog.m_bOpenAsTree, 1);
}

TEST_F(OpenBrowserDlgTest, WithoutASelectedSystemItEndsWithAbort) {
    StartWithSystems({});
    ScriptedMessageBoxes boxes;
    ScriptedDialogs scripts;
    COpenBrowserDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDABORT);
    EXPECT_EQ(boxes.shown.size(), 1u);
}
