// List documents on a configuration database made by the schema tool, with the built-in list windows:
// sections from TListDoc, the window title, the user's per-list and per-tab state kept in TAppState, and
// the actions of the systems list and the message log.
#include "shell/EDIListDoc.h"

#include "core/EDILogicalDB.h"
#include "objmgr/Query.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"
#include "shell/ListDocSection.h"
#include "tests/shell/ListDocDbFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
TEST_F(ListDocDbTest, AFunctionalAreaOpensWithItsTabsInTableOrderAndTheTitleNamesSystemListAndQuery) {
    auto doc = Open("Trading Partner");
    EXPECT_EQ(Captions(*doc),
              (std::vector<std::string>{"Trading Partners", "Contacts", "Contacts Cross Reference",
                                        "Send Map Usages", "Receive Map Usages",
                                        "Data Transformation Map Rules", "Control Numbers"}));
    EXPECT_EQ(doc->GetCurrentTab(), 0);
    EXPECT_EQ(doc->GetTitle(), "SYS1 (Trading Partner)  -  Query: All");

    doc = Open("Setup");
    ASSERT_TRUE(doc->SelectSection(0));
    EXPECT_EQ(doc->GetTitle(), "SYS1 (Setup)  -  Query: All");
    EXPECT_EQ(doc->GetSection()->GetCaption(), "Mailboxes");
}

TEST_F(ListDocDbTest, AListWithoutRowsIsRefusedWithItsMessage) {
    CEDIListDoc doc;
    doc.SetSystem(m_system.get());
    EXPECT_FALSE(doc.OnOpenDocument("No Such List"));
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{13602});
}

TEST_F(ListDocDbTest, TheUsersQueryOfEachTabAndTheCurrentTabAreKeptPerList) {
    AddTab("Trio", 1, "A", 101, "All");
    AddTab("Trio", 2, "B", 102, "All");
    {
        auto doc = Open("Trio");
        ASSERT_TRUE(doc->SelectSection(1));
    }
    // The definition grows a tab and names other queries: the stored names win for the tabs they cover.
    m_direct->ExecuteSQL("UPDATE TListDoc SET QryName = 'Mine' WHERE DocName = 'Trio'");
    AddTab("Trio", 3, "C", 103, "Mine");
    {
        auto doc = Open("Trio");
        EXPECT_EQ(doc->GetCurrentTab(), 1);
        EXPECT_EQ(doc->GetTabQueryNames(), (std::vector<std::string>{"All", "All", "Mine"}));
        EXPECT_EQ(doc->GetSections()[0]->GetQuery()->GetName(), "All");
        EXPECT_EQ(doc->GetSections()[2]->GetQuery()->GetName(), "Mine");
        doc->SetCurrentTab(5);
    }
    // A stored tab beyond the definition opens the first.
    m_direct->ExecuteSQL("DELETE FROM TListDoc WHERE DocName = 'Trio' AND TabID = 3");
    auto doc = Open("Trio");
    EXPECT_EQ(doc->GetCurrentTab(), 0);
    EXPECT_EQ(doc->GetTitle(), "SYS1 (Trio)  -  Query: All");
}

TEST_F(ListDocDbTest, ATabsColumnsAndWidthsAreKeptUnderItsCaption) {
    {
        auto doc = Open("Setup");
        CListDocSection& section = *doc->GetSection();
        section.GetChosenColumns() = {4, 0};
        section.GetQuery()->GetColumnWidths()[4] = 33;
    }
    auto doc = Open("Setup");
    CListDocSection& section = *doc->GetSection();
    EXPECT_EQ(section.GetChosenColumns(), (std::vector<int>{4, 0}));
    EXPECT_EQ(section.GetQuery()->GetColumnWidths()[4], 33);
    // The display order follows the chosen columns among the query's own.
    const std::vector<int>& selected = section.GetQuery()->GetSelectedColumns();
    const std::vector<int>& order = section.GetQuery()->GetDisplayOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(selected[order[0]], 4);
    EXPECT_EQ(selected[order[1]], 0);
}

TEST_F(ListDocDbTest, OpenOnTheMessageLogShowsTheRowsDetailsWhenItsColumnsAreShown) {
    m_direct->ExecuteSQL("INSERT INTO TMsgLog (LASTUDT, LASTUID, MsgID, Context, Location, Msg) VALUES "
                         "(1700000000, 'tester', 13602, 'Ldoc', 12, 'Data is missing')");
    auto doc = Open("Message Log", m_agent->GetConfigDB());
    CListDocSection& section = *doc->GetSection();
    ASSERT_TRUE(section.GetQuery()->Execute(m_agent->GetConfigDB(), nullptr, FALSE))
        << m_messages->AllTexts();
    ASSERT_EQ(section.GetQuery()->GetRowCount(), 1);
    EXPECT_FALSE(doc->CanDoAction(2, FALSE));
    EXPECT_FALSE(doc->CanDoAction(1, TRUE));
    EXPECT_TRUE(doc->CanDoAction(2, TRUE));

    FreshMessages();
    section.AddSelection(0);
    doc->DoAction(2);
    const std::string text = m_messages->AllTexts();
    EXPECT_NE(text.find("Details of Message 13602, Logged On "), std::string::npos) << text;
    EXPECT_NE(text.find(":\r\n\r\nData is missing"), std::string::npos) << text;

    // Without the message text among the shown columns nothing is shown.
    FreshMessages();
    AddQuery(3, "Short", "0,1,2");
    auto shortQuery = std::make_unique<CQuery>("Short", 3);
    ASSERT_TRUE(doc->SetQueryText(shortQuery.release()));
    ASSERT_TRUE(section.GetQuery()->Execute(m_agent->GetConfigDB(), nullptr, FALSE));
    doc->DoAction(2);
    EXPECT_EQ(m_messages->AllTexts(), "");
}

// Export To File asks for the file first; cancelling the file dialog ends the export without a word.
TEST_F(ListDocDbTest, ExportAsksForTheFileAndACancelEndsItQuietly) {
    auto doc = Open("Setup");
    doc->GetSection()->AddSelection(0);
    ScriptedDialogs scripts;
    scripts.On(kFileDialogScriptId, [](CWnd& open) { dynamic_cast<CFileDialog&>(open).EndDialog(IDCANCEL); });
    doc->DoAction(7);
    EXPECT_EQ(scripts.opened, std::vector<UINT>{kFileDialogScriptId});
    EXPECT_EQ(m_messages->AllTexts(), "");
}
} // namespace
