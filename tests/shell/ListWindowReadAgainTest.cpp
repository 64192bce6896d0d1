// List windows read again: objects added elsewhere appear, the selection stays, and the texts a column
// shows for its codes do not depend on which window read first. Built for SQLite and for PostgreSQL.
#include "editor/ListGrid.h"
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/EDIListTabPage.h"
#include "shell/ListQueryDlg.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/ListWindowDbFixture.h"

#include <functional>
#include <string>
#include <vector>

// Objects that another user or an import added are read by Refresh (menu or F5) and by the Query dialog's
// OK, which all used to show the rows of the first read; the selected object stays selected although
// the new one comes before it.
TEST_F(ListWindowDbTest, ReadingAgainShowsObjectsAddedElsewhereAndKeepsTheSelection) {
    struct Case {
        const char* how;
        std::function<void(CEDIListFrame&, CEDIListTabView&)> readAgain;
    };
    const Case cases[] = {
        {"Refresh", [](CEDIListFrame& frame,
                       CEDIListTabView&) { frame.SendMessage(WM_COMMAND, CEDIListFrame::kRefresh); }},
        {"F5", [](CEDIListFrame&, CEDIListTabView& view) { ui::PressKey(view, VK_F5); }},
        {"Query OK",
         [](CEDIListFrame& frame, CEDIListTabView&) {
             ScriptedDialogs scripts;
             scripts.On(CListQueryDlg::kTemplateId, [](CWnd& dialog) {
                 dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
             });
             frame.SendMessage(WM_COMMAND, CEDIListTabView::kPropertiesCommand);
             EXPECT_EQ(scripts.opened, (std::vector<UINT>{CListQueryDlg::kTemplateId}));
         }},
    };
    int added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CEDIListFrame* frame = OpenSetup();
        ASSERT_NE(frame, nullptr);
        auto* view = dynamic_cast<CEDIListTabView*>(frame->GetActiveView());
        CListGrid& grid = view->GetListPage(0)->GetGrid();
        const int before = grid.GetRowCount();
        int chosen = 1;
        while (chosen < before && grid.GetValueRowCol(chosen, 1) != "BOX010")
            ++chosen;
        ASSERT_EQ(grid.GetValueRowCol(chosen, 1), "BOX010");
        grid.SelectRows(chosen, chosen, TRUE);
        grid.SetCurrentCell(chosen, 1);
        // Sorted first, the new mailbox moves every row one down.
        m_systemDb->Direct().ExecuteSQL("INSERT INTO EDIPSRQ (REQID, DESCRIPT) VALUES ('AAA" +
                                        std::to_string(++added) + "', 'added elsewhere')");
        c.readAgain(*frame, *view);
        ui::ProcessPendingEvents();
        EXPECT_EQ(grid.GetRowCount(), before + 1);
        EXPECT_EQ(grid.GetValueRowCol(added, 1), "AAA" + std::to_string(added));
        std::vector<UINT> selected;
        grid.GetSelectedRows(selected);
        ASSERT_EQ(selected.size(), 1u);
        EXPECT_EQ(grid.GetValueRowCol(int(selected.front()) + 1, 1), "BOX010");
        int row = 0, col = 0;
        EXPECT_TRUE(grid.GetCurrentCell(row, col));
        EXPECT_EQ(row, int(selected.front()) + 1);
        if (added == 1)
            guitest::Screenshot(*m_main, "list_window_read_again");
        frame->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    }
}

// Two columns share the label "Envelope Type" (the envelope's name and the dictionary's kind, shown as
// words). The Query dialog's OK mapped both labels to the first column, so the second showed the name in
// the window, after every later read and in every later window that took the layout over.
TEST_F(ListWindowDbTest, BothColumnsOfOneLabelKeepTheirOwnTextsAfterTheQueryDialog) {
    AddQuery(300, "All", "");
    for (const char* row : {"'D1', 'X12', 'D', 'Orders'", "'E1', 'X12', 'E', 'Envelopes'"})
        m_systemDb->Direct().ExecuteSQL(
            "INSERT INTO EDISTDSTH (STDID, ENVNAME, DICTENVFLAG, DESCRIPT) VALUES (" + std::string(row) +
            ")");
    auto columnTexts = [](CListGrid& grid) {
        std::vector<std::string> texts;
        for (int c = 1; c <= grid.GetColCount(); ++c) {
            const std::string title = grid.GetValueRowCol(0, c);
            if (title == "Envelope Type" || title == "Description")
                for (int r = 1; r <= grid.GetRowCount(); ++r)
                    texts.push_back(title + ": " + grid.GetValueRowCol(r, c));
        }
        return texts;
    };
    const std::vector<std::string> expected = {"Envelope Type: X12",
                                               "Envelope Type: X12",
                                               "Envelope Type: EDI Standard Dictionary",
                                               "Envelope Type: Envelope Standard Dictionary",
                                               "Description: Orders",
                                               "Description: Envelopes"};
    for (int window = 1; window <= 2; ++window) {
        SCOPED_TRACE(window);
        ASSERT_TRUE(OpenStoredListWindow(m_system.get(), "EDI Standards", m_template))
            << m_messages->AllTexts();
        ui::ProcessPendingEvents();
        auto* frame = dynamic_cast<CEDIListFrame*>(m_main->MDIGetActive());
        ASSERT_NE(frame, nullptr);
        auto* view = dynamic_cast<CEDIListTabView*>(frame->GetActiveView());
        CListGrid& grid = view->GetListPage(0)->GetGrid();
        EXPECT_EQ(columnTexts(grid), expected);
        ScriptedDialogs scripts;
        scripts.On(CListQueryDlg::kTemplateId,
                   [](CWnd& dialog) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); });
        frame->SendMessage(WM_COMMAND, CEDIListTabView::kPropertiesCommand);
        ui::ProcessPendingEvents();
        EXPECT_EQ(columnTexts(grid), expected);
        if (window == 2)
            guitest::Screenshot(*m_main, "list_window_envelope_types");
        frame->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    }
}
