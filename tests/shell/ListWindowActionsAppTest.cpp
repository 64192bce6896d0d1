// Object actions run from list windows in the program on the embedded default: the usages of an object
// open a list window of their own over the queries the object gives, mailboxes selected in a list
// window are deleted whether the list was fetched to its end or stopped part way, and a list sorted by a
// click on a column heading acts on the rows the user sees selected.
#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "partner/ProfMailboxObject.h"
#include "platform/base/Seams.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/odbc/Database.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListFrame.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/ListDocSection.h"
#include "shell/MainFrame.h"
#include "tests/core/SchemaProbe.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tests/support/FillTurnsPerRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int kMailboxType = 101;
constexpr int kMailboxes = 60;
constexpr const char* kSystem = "SYS1";

std::string MailboxId(int number) {
    char id[16];
    std::snprintf(id, sizeof id, "BOX%03d", number);
    return id;
}

// A mailbox kind whose usages are listed by the stored query "All" of mailboxes.
class MailboxWithUsages : public CEDIObject {
public:
    BOOL GetUsages(std::vector<std::unique_ptr<CQuery>>& queries) override {
        auto query = std::make_unique<CQuery>("All", kMailboxType);
        if (!query->Load())
            return FALSE;
        queries.push_back(std::move(query));
        return TRUE;
    }
};

CEDIListTabView* ActiveListView(CEDIApp& app) {
    CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
    return child != nullptr ? dynamic_cast<CEDIListTabView*>(child->GetActiveView()) : nullptr;
}

std::vector<std::string> StoredMailboxes() {
    CDatabase db;
    db.OpenEx(std::string("DSN=") + kSystem);
    std::vector<std::string> ids;
    for (const auto& row : QueryRows(db, "SELECT REQID FROM EDIPSRQ ORDER BY REQID"))
        ids.push_back(row.at(0));
    db.Close();
    return ids;
}
} // namespace

class ListWindowActionsAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto system = FreshSqliteSystem(kSystem);
        CDatabase& db = *system;
        for (int i = 1; i <= kMailboxes; ++i)
            db.ExecuteSQL("INSERT INTO EDIPSRQ (REQID, DESCRIPT, LOGLOCK) VALUES ('" + MailboxId(i) +
                          "', 'Mailbox', '')");
        db.Close();
    }

    // The Setup list window of the system with its mailbox tab current, fetched to its end.
    static CEDIListTabView* OpenMailboxList(CEDIApp& app) {
        if (!app.OpenListWindowForObject(kSystem, "Setup"))
            return nullptr;
        ui::ProcessPendingEvents();
        CEDIListTabView* view = ActiveListView(app);
        if (view == nullptr || view->GetDocument()->GetSection()->GetQuery()->GetObjectType() != kMailboxType)
            return nullptr;
        return view;
    }
};

TEST_F(ListWindowActionsAppTest, UsagesOpenAListWindowOverTheQueriesTheObjectGives) {
    const char* mailboxClass = GetObjectClassName(kMailboxType);
    RunningApp<CEDIApp> app;
    app.whileRunning = [mailboxClass](RunningApp<CEDIApp>& app) {
        // Substituted after the program has registered its own mailbox class.
        RegisterObjectClass(mailboxClass, []() -> CEDIObject* { return new MailboxWithUsages; });
        auto manager = std::make_unique<CEDIObManager>();
        const std::string key = MailboxId(2);
        ASSERT_TRUE(manager->Init(app.OpenSystem(kSystem), kMailboxType, nullptr));
        ASSERT_TRUE(manager->InitSelectionKeys(nullptr, nullptr, FALSE));
        ASSERT_TRUE(manager->AddSelection({&key}));
        ASSERT_TRUE(manager->ShowUsages(FALSE)) << ::testing::PrintToString(app.BoxTexts());
        ui::ProcessPendingEvents();

        CEDIListTabView* view = ActiveListView(app);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetDocument()->GetTitle(), "SYS1 (Usages for Mailbox - BOX002)  -  Query: All");
        EXPECT_EQ(view->GetPageCount(), 1);
        EXPECT_EQ(view->GetListPage(0)->GetGrid().GetRowCount(), kMailboxes);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        guitest::Screenshot(*app.GetMainFrame(), "vlclient_usages_list");
    };
    EXPECT_EQ(RunProgram(), 0);
    RegisterObjectClass<CProfMailboxObject>();
}

// The list's fetch is left either at its end or stopped part way (its statement then still open); the
// delete writes through the same system and must neither wait on that statement nor leave it behind.
class ListWindowDeleteAppTest : public ListWindowActionsAppTest,
                                public ::testing::WithParamInterface<bool> {};

TEST_P(ListWindowDeleteAppTest, ASelectedMailboxIsDeletedAndHiddenFromTheList) {
    const bool stopPartWay = GetParam();
    RunningApp<CEDIApp> app;
    app.whileRunning = [stopPartWay](RunningApp<CEDIApp>& app) {
        CEDIListTabView* view = OpenMailboxList(app);
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* frame = dynamic_cast<CEDIListFrame*>(view->GetParentFrame());
        ASSERT_NE(frame, nullptr);
        if (stopPartWay) {
            const FillTurnsPerRow perRow;
            int pumps = 0;
            SetMessagePump([&] {
                ui::ProcessPendingEvents();
                if (++pumps == 5)
                    frame->SendMessage(WM_COMMAND, CEDIListFrame::kStopLoading);
            });
            frame->SendMessage(WM_COMMAND, CEDIListFrame::kRefresh);
            SetMessagePump(&ui::ProcessPendingEvents);
        }
        CListGrid& grid = view->GetListPage(0)->GetGrid();
        ASSERT_EQ(grid.GetRowCount() < kMailboxes, stopPartWay);
        grid.SelectRows(2, 2, TRUE);
        app.boxes->Answer(IDOK);
        // A failed delete asks whether to retry: Cancel ends the run instead of retrying for ever.
        app.boxes->Answer(IDCANCEL);
        view->RunAction(CEDIObManager::actionDelete);
        ui::ProcessPendingEvents();
        EXPECT_EQ(app.BoxTexts().size(), 1u) << ::testing::PrintToString(app.BoxTexts());
        CQuery& query = *view->GetDocument()->GetSection()->GetQuery();
        EXPECT_NE(query.GetRows()[1]->m_nDeleted, 0);
    };
    EXPECT_EQ(RunProgram(), 0);
    const std::vector<std::string> stored = StoredMailboxes();
    EXPECT_EQ(stored.size(), std::size_t(kMailboxes - 1));
    EXPECT_EQ(std::find(stored.begin(), stored.end(), MailboxId(2)), stored.end());
}

INSTANTIATE_TEST_SUITE_P(FetchedToTheEndOrStopped, ListWindowDeleteAppTest, ::testing::Bool());

TEST_F(ListWindowActionsAppTest, ASortedListDeletesTheMailboxSeenSelected) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIListTabView* view = OpenMailboxList(app);
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CListGrid& grid = view->GetListPage(0)->GetGrid();
        ASSERT_EQ(grid.GetRowCount(), kMailboxes);
        int idColumn = 0;
        for (int col = 1; col <= grid.GetColCount() && idColumn == 0; ++col)
            if (grid.GetValueRowCol(1, col) == MailboxId(1))
                idColumn = col;
        ASSERT_NE(idColumn, 0);
        // The user clicks the splash window away first.
        ClickSplashAway();
        gridtest::Click(grid, 0, idColumn);
        gridtest::Click(grid, 0, idColumn);
        ASSERT_EQ(grid.GetValueRowCol(1, idColumn), MailboxId(kMailboxes)) << "sorted descending";
        ASSERT_EQ(grid.GetValueRowCol(2, idColumn), MailboxId(kMailboxes - 1));
        gridtest::Click(grid, 2, idColumn);
        ui::ProcessPendingEvents();
        guitest::Screenshot(*app.GetMainFrame(), "vlclient_sorted_list");

        app.boxes->Answer(IDOK);
        view->RunAction(CEDIObManager::actionDelete);
        ui::ProcessPendingEvents();
        EXPECT_EQ(app.BoxTexts().size(), 1u) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_TRUE(grid.IsRowHidden(2)) << "the deleted mailbox's row goes where it is shown";
        EXPECT_FALSE(grid.IsRowHidden(kMailboxes - 1));
        CQuery& query = *view->GetDocument()->GetSection()->GetQuery();
        EXPECT_NE(query.GetRows()[kMailboxes - 2]->m_nDeleted, 0);
    };
    EXPECT_EQ(RunProgram(), 0);
    const std::vector<std::string> stored = StoredMailboxes();
    EXPECT_EQ(stored.size(), std::size_t(kMailboxes - 1));
    EXPECT_EQ(std::find(stored.begin(), stored.end(), MailboxId(kMailboxes - 1)), stored.end());
}
