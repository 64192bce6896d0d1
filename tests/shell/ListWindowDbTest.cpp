// A list window of a system over a fixture with rows, opened as the application opens it: the tabs of the
// list definition, the title, the first tab's rows fetched in sections while window events run, Stop
// Loading keeping what was fetched, and a saved copy shown without fetching the list again.
#include "core/EDILogicalDB.h"
#include "core/ObjectChange.h"
#include "core/TypedValue.h"
#include "core/TypedValueRep.h"
#include "objmgr/Query.h"
#include "resources/dialogs/ClientDialogs.h"
#include "resources/menus/ClientMenus.h"
#include "resources/toolbars/ClientToolBars.h"
#include "services/ObjectNotice.h"
#include "shell/EDIListTabPage.h"
#include "shell/ListDocSection.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/ListWindowDbFixture.h"
#include "tests/support/FillTurnsPerRow.h"

#include <string>
#include <vector>

TEST_F(ListWindowDbTest, ASystemsSetupListShowsItsTabsAndTheFirstTabsRows) {
    CEDIListFrame* frame = OpenSetup();
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CEDIListTabView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* doc = view->GetDocument();
    EXPECT_EQ(doc->GetTitle(), "SYS1 (Setup)  -  Query: All");
    EXPECT_EQ(view->GetPageCount(), doc->GetSectionCount());
    EXPECT_EQ(view->GetPageCount(), 15);
    EXPECT_EQ(view->GetListPage(0)->GetGrid().GetRowCount(), kMailboxes);
    EXPECT_EQ(view->GetListPage(0)->GetGrid().GetValueRowCol(1, 1), "BOX001");
    // Only the shown tab is fetched.
    EXPECT_TRUE(view->GetListPage(0)->IsLoaded());
    EXPECT_FALSE(view->GetListPage(1)->IsLoaded());
    EXPECT_FALSE(frame->IsLoading());
    guitest::Screenshot(*m_main, "list_window_setup");
}

TEST_F(ListWindowDbTest, StopLoadingEndsTheFetchAndKeepsTheRowsFetched) {
    CEDIListFrame* frame = OpenSetup();
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CEDIListTabView*>(frame->GetActiveView());
    // Refresh fetches again; after ten rows beyond the first section the user presses Stop Loading.
    const FillTurnsPerRow perRow;
    int pumps = 0;
    SetMessagePump([&] {
        ui::ProcessPendingEvents();
        if (++pumps == 10) {
            // Meanwhile the tab cannot change.
            EXPECT_FALSE(view->SelectPage(1));
            frame->SendMessage(WM_COMMAND, CEDIListFrame::kStopLoading);
        }
    });
    frame->SendMessage(WM_COMMAND, CEDIListFrame::kRefresh);
    const int shown = view->GetListPage(0)->GetGrid().GetRowCount();
    EXPECT_GE(shown, CQuery::kFirstSection);
    EXPECT_LT(shown, kMailboxes);
    EXPECT_EQ(view->GetDocument()->GetSection()->GetQuery()->GetRowCount(), shown);
    EXPECT_FALSE(frame->IsLoading());
    EXPECT_EQ(view->GetActiveTab(), 0);
}

TEST_F(ListWindowDbTest, ACopyNoticeAppendsARowAndADeleteHidesOneWithoutAFetch) {
    CEDIListFrame* frame = OpenSetup();
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CEDIListTabView*>(frame->GetActiveView());
    CListGrid& grid = view->GetListPage(0)->GetGrid();
    // Rows the database gets from elsewhere are not fetched by a notice.
    m_systemDb->Direct().ExecuteSQL(
        "INSERT INTO EDIPSRQ (REQID, LOGLOCK, DESCRIPT) VALUES ('ZZZ', 'No', 'unseen')");

    auto notify = [&](LONG operation, const std::string& before, const std::string& after) {
        CObjectChange change;
        change.m_nObjectType = kMailboxType;
        change.m_pSystem = m_system.get();
        change.m_nLockColumn = 1;
        change.m_strLock = "No";
        auto key = std::make_unique<CKeyChange>();
        key->m_nFieldType = key->m_nColumnType = tcText;
        key->m_pOldColumnValue = AllocTypedValue(tcText, 0);
        key->m_pNewColumnValue = AllocTypedValue(tcText, 0);
        tv::Text(key->m_pOldColumnValue) = before;
        tv::Text(key->m_pNewColumnValue) = after;
        change.m_keyChanges.push_back(std::move(key));
        // A saved copy lists every field with its text, its key among them.
        change.m_columns = {0};
        change.m_texts = {after};
        ObjectNotice notice(ObjectNotice::recordChanged);
        notice.operation = operation;
        notice.data = &change;
        m_appState->NotifyObjects(&notice, TRUE);
    };
    notify(3, "BOX001", "BOX061");
    EXPECT_EQ(grid.GetRowCount(), kMailboxes + 1);
    EXPECT_EQ(grid.GetValueRowCol(kMailboxes + 1, 1), "BOX061");
    notify(5, "BOX002", "BOX002");
    EXPECT_TRUE(grid.IsRowHidden(2));
    EXPECT_EQ(grid.GetRowCount(), kMailboxes + 1);
}
