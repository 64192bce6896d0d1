// The program on a new embedded default: a list window's Properties command opens the column chooser,
// whose buttons move the column titles as the list mover does, and OK shows the chosen columns in the
// chosen order.
#include "editor/ListGrid.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/ListQueryDlg.h"
#include "shell/MainFrame.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/MailboxSystem.h"
#include "tests/shell/RunningApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> Entries(CListBox& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetCount(); ++i)
        entries.push_back(list.GetText(i));
    return entries;
}

std::vector<std::string> Titles(const CListGrid& grid) {
    std::vector<std::string> titles;
    for (int column = 1; column <= grid.GetColCount(); ++column)
        titles.push_back(grid.GetValueRowCol(0, column));
    return titles;
}

void Press(CWnd& dialog, UINT button) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(button), 0), 0);
}
} // namespace

TEST(ColumnChooserAppTest, PropertiesMovesTheColumnsAsTheMoverDoesAndOkShowsThem) {
    CreateSystemWithMailboxes("SYS1", {"BOXA", "BOXB"});
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ASSERT_TRUE(app.OpenListWindowForObject("SYS1", "Setup"));
        ui::ProcessPendingEvents();
        CMDIChildWnd* frame = app.GetMainFrame()->MDIGetActive();
        ASSERT_NE(frame, nullptr);
        auto* view = dynamic_cast<CEDIListTabView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        const std::vector<std::string> before = Titles(view->GetListPage(0)->GetGrid());
        ASSERT_GE(before.size(), 3u);

        ScriptedDialogs scripts;
        scripts.On(CListQueryDlg::kTemplateId, [&](CWnd& dialog) {
            auto& available = *dynamic_cast<CListBox*>(dialog.GetDlgItem(CListQueryDlg::kAvailableList));
            auto& selected = *dynamic_cast<CListBox*>(dialog.GetDlgItem(CListQueryDlg::kSelectedList));
            // Every column is chosen: none is offered a second time.
            EXPECT_TRUE(Entries(available).empty());
            EXPECT_EQ(Entries(selected), before);
            Press(dialog, CListQueryDlg::kMoveAllLeft);
            EXPECT_EQ(Entries(available), before);
            EXPECT_FALSE(dialog.GetDlgItem(CListQueryDlg::kMoveLeft)->IsWindowEnabled());

            // The last available title moved: the first one is selected after it.
            available.SetCurSel(available.GetCount() - 1);
            Press(dialog, CListQueryDlg::kMoveRight);
            EXPECT_EQ(Entries(selected), (std::vector<std::string>{before.back()}));
            EXPECT_EQ(available.GetCurSel(), 0);
            // With nothing selected among the chosen, the next one goes to the top.
            selected.SetCurSel(-1);
            Press(dialog, CListQueryDlg::kMoveRight);
            EXPECT_EQ(Entries(selected), (std::vector<std::string>{before.front(), before.back()}));
            EXPECT_EQ(selected.GetCurSel(), 0);
            EXPECT_TRUE(dialog.GetDlgItem(CListQueryDlg::kMoveLeft)->IsWindowEnabled());
            guitest::Screenshot(dialog, "vlclient_column_chooser");
            Press(dialog, IDOK);
        });
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(CEDIListTabView::kPropertiesCommand), 0), 0);
        ui::ProcessPendingEvents();
        EXPECT_EQ(scripts.opened, (std::vector<UINT>{CListQueryDlg::kTemplateId}));
        EXPECT_EQ(Titles(view->GetListPage(0)->GetGrid()),
                  (std::vector<std::string>{before.front(), before.back()}));
        guitest::Screenshot(*app.GetMainFrame(), "vlclient_chosen_columns");
        EXPECT_TRUE(app.BoxTexts().empty()) << app.BoxTexts().front();
    };
    EXPECT_EQ(RunProgram(), 0);
}
