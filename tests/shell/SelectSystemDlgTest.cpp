/*
 * Drives the system choice dialog through its two calls: ChooseTargetSystem, which leaves the
 * current system out, and ChooseInstalledSystem, which lists them all. Each test starts the agent
 * with SYSA and the systems it names, then queues scripts that act as the user while the dialog is
 * open. The scripts copy what the list shows into locals, so the checks can run after the dialog
 * has closed. The record of opened dialogs tells whether the user was asked at all.
 */
#include "shell/SelectSystemDlg.h"

#include "platform/ui/DialogScripts.h"
#include "platform/ui/ListBox.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/ShellDialogFixture.h"

namespace {
class SelectSystemDlgTest : public ShellDialogTest {};

std::vector<std::string> ListItems(CWnd& dialog) {
    // The cast to a reference throws if the control is not a list box, so a changed template fails
    // the test instead of giving an empty list.
    auto& list = dynamic_cast<CListBox&>(*dialog.GetDlgItem(CSelectSystemDlg::kSystemList));
    std::vector<std::string> items;
    for (int i = 0; i < list.GetCount(); ++i)
        items.push_back(list.GetText(i));
    return items;
}
} // namespace

// With SYSA alone nothing is left once the current system is taken out, so the call fails without
// opening a dialog.
TEST_F(SelectSystemDlgTest, OneSystemHasNoTarget) {
    StartWithSystems({});
    ScriptedDialogs scripts;
    CSelectSystemDlg dialog;
    dialog.m_strCurrentSystem = "SYSA";
    EXPECT_FALSE(dialog.ChooseTargetSystem());
    EXPECT_TRUE(scripts.opened.empty());
}

TEST_F(SelectSystemDlgTest, TwoSystemsTargetTheOtherWithoutAsking) {
    StartWithSystems({"SYSB"});
    const std::vector<std::string> systems = m_agent->GetSystemList();
    ASSERT_EQ(systems.size(), 2u);
    ScriptedDialogs scripts;
    // Each system takes a turn as the current one, and 1 - current is the index of the other: 1
    // for 0, 0 for 1. Using the agent's own list keeps the test independent of its order.
    for (std::size_t current = 0; current < 2; ++current) {
        CSelectSystemDlg dialog;
        dialog.m_strCurrentSystem = systems[current];
        ASSERT_TRUE(dialog.ChooseTargetSystem());
        EXPECT_EQ(dialog.m_strSelectedSystem, systems[1 - current]);
    }
    EXPECT_TRUE(scripts.opened.empty());
}

TEST_F(SelectSystemDlgTest, ThreeSystemsAskAmongTheOthersWithTheFirstSelected) {
    StartWithSystems({"SYSB", "SYSC"});
    m_mainFrame.selected = "SYSA";
    std::vector<std::string> listed;
    std::string preselected;
    ScriptedDialogs scripts;
    // Scripts for the same template are used in the order they were added: this one serves the
    // first dialog, the next one the cancelled dialog.
    scripts.On(CSelectSystemDlg::kTemplateId, [&](CWnd& open) {
        listed = ListItems(open);
        auto& list = dynamic_cast<CListBox&>(*open.GetDlgItem(CSelectSystemDlg::kSystemList));
        preselected = list.GetCurSel() >= 0 ? list.GetText(list.GetCurSel()) : "";
        EXPECT_FALSE(guitest::Screenshot(open, "select_system_288").empty());
        // Row 1 is SYSC; moving off the preselected SYSB shows that the result follows the list
        // and not the initial selection.
        list.SetCurSel(1);
        open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    scripts.On(CSelectSystemDlg::kTemplateId,
               [&](CWnd& open) { open.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK); });

    CSelectSystemDlg dialog;
    dialog.m_strCurrentSystem = "SYSA";
    ASSERT_TRUE(dialog.ChooseTargetSystem());
    EXPECT_EQ(listed, (std::vector<std::string>{"SYSB", "SYSC"}));
    EXPECT_EQ(preselected, "SYSB");
    EXPECT_EQ(dialog.m_strSelectedSystem, "SYSC");

    CSelectSystemDlg cancelled;
    cancelled.m_strCurrentSystem = "SYSA";
    EXPECT_FALSE(cancelled.ChooseTargetSystem());

    // With no system selected in the main frame the call fails before a dialog opens, so the count
    // of opened dialogs stays at 2.
    m_mainFrame.selected.clear();
    CSelectSystemDlg noSelection;
    noSelection.m_strCurrentSystem = "SYSA";
    EXPECT_FALSE(noSelection.ChooseTargetSystem());
    EXPECT_EQ(scripts.opened.size(), 2u);
}

TEST_F(SelectSystemDlgTest, AnImportListsEverySystemWithTheSelectedOneChosen) {
    StartWithSystems({"SYSB", "SYSC"});
    m_mainFrame.selected = "SYSB";
    std::vector<std::string> listed;
    std::string preselected;
    ScriptedDialogs scripts;
    scripts.On(CSelectSystemDlg::kTemplateId, [&](CWnd& open) {
        listed = ListItems(open);
        auto& list = dynamic_cast<CListBox&>(*open.GetDlgItem(CSelectSystemDlg::kSystemList));
        preselected = list.GetCurSel() >= 0 ? list.GetText(list.GetCurSel()) : "";
        // OK is pressed without touching the list, so the SYSB in the result comes from the main
        // frame's selection, which is not the first row.
        open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    scripts.On(CSelectSystemDlg::kTemplateId,
               [&](CWnd& open) { open.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK); });
    CSelectSystemDlg dialog;
    ASSERT_TRUE(dialog.ChooseInstalledSystem());
    EXPECT_EQ(listed, (std::vector<std::string>{"SYSA", "SYSB", "SYSC"}));
    EXPECT_EQ(preselected, "SYSB");
    EXPECT_EQ(dialog.m_strSelectedSystem, "SYSB");
    CSelectSystemDlg cancelled;
    EXPECT_FALSE(cancelled.ChooseInstalledSystem());
}
