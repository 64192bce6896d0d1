// The program's query services over a started configuration agent, and the query lists they fill: which
// stored queries a list box or combo box offers by the mask, and when a run stops for its window.
#include "objmgr/QueryLists.h"
#include "objmgr/Query.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"
#include "shell/AppQueryServices.h"
#include "tests/platform/ui/TestTemplates.h"
#include "tests/shell/ConfigDbFixture.h"

#include <algorithm>

namespace {

// Fills a list box and a combo box from five seeded TQuery rows and checks which names each mask
// lets through, then tries the same services object on loading, prompting and stopping a run.
// SetUp inserts the rows before the agent starts, wraps the initialized agent in the services
// object, registers that object through SetQueryServices and only then creates the dialog. The
// registration passes a plain pointer while m_services keeps ownership, so TearDown withdraws it
// before the base class takes its part down.
class QueryListsTest : public ConfigDbTest {
protected:
    void SetUp() override {
        ConfigDbTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function only, so it has
        // to be checked here before its members are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Type 304 gets one row for each of the flags 0, 1, 2 and 7. The mask test expects 7 under
        // none of its masks, and the 305 row must stay out by its type.
        for (const char* row : {"(304, 'Mine', 0)", "(304, 'Built in', 1)", "(304, 'Hidden', 2)",
                                "(304, 'Odd', 7)", "(305, 'Other type', 0)"})
            m_direct->ExecuteSQL(std::string("INSERT INTO TQuery (QryType, QryName, QryFlags) VALUES ") +
                                 row);
        StartAgent();
        ASSERT_TRUE(m_agent->Initialize()) << m_messages->AllTexts();
        m_services = std::make_unique<CAppQueryServices>(*m_agent, nullptr);
        SetQueryServices(m_services.get());
        testdlg::Install();
        ASSERT_TRUE(m_dialog.Create(testdlg::kControls));
    }
    void TearDown() override {
        SetQueryServices(nullptr);
        ConfigDbTest::TearDown();
    }

    CListBox& List() { return *dynamic_cast<CListBox*>(m_dialog.GetDlgItem(testdlg::kList)); }
    CComboBox& Combo() { return *dynamic_cast<CComboBox*>(m_dialog.GetDlgItem(testdlg::kCombo)); }

    std::unique_ptr<CAppQueryServices> m_services;
    CDialog m_dialog{testdlg::kControls};
};

// The order within the controls is not tested, so names are sorted first; expected lists must be
// written sorted too.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(QueryListsTest, TheMaskPicksTheQueriesByTheirFlags) {
    const struct {
        int mask;
        std::vector<std::string> names;
    } cases[] = {
        {queryListEditable | queryListBuiltIn, {"Built in", "Mine"}},
        {queryListEditable, {"Mine"}},
        {queryListHidden, {"Hidden"}},
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        // An entry from before the fill must be gone afterwards, which shows best with mask 0,
        // where the box has to end up empty.
        List().AddString("left over");
        ASSERT_TRUE(FillQueryListBox(304, &List(), c.mask));
        std::vector<std::string> listed;
        for (int i = 0; i < List().GetCount(); ++i) {
            listed.push_back(List().GetText(i));
            EXPECT_EQ(List().GetItemData(i), DWORD_PTR(304));
        }
        EXPECT_EQ(Sorted(listed), c.names);
        // A filled box has its first entry selected; an empty one has no selection.
        EXPECT_EQ(List().GetCurSel(), c.names.empty() ? LB_ERR : 0);

        ASSERT_TRUE(FillQueryCombo(304, &Combo(), c.mask));
        std::vector<std::string> offered;
        for (int i = 0; i < Combo().GetCount(); ++i) {
            std::string text;
            Combo().GetLBText(i, text);
            offered.push_back(text);
        }
        EXPECT_EQ(Sorted(offered), c.names);
    }
    // The transaction-store pair the configuration starts with.
    ASSERT_TRUE(FillQueryCombo(601, &Combo(), queryListEditable | queryListBuiltIn));
    EXPECT_EQ(Combo().GetCount(), 2);
}

TEST_F(QueryListsTest, StoredQueriesAreReadThroughTheAgent) {
    CQuery query("Mine", 304);
    ASSERT_TRUE(query.Load()) << m_messages->AllTexts();
    EXPECT_FALSE(query.IsMissing());
    EXPECT_EQ(query.GetFlags(), 0);
    EXPECT_EQ(m_services->GetConfigDB(), m_agent->GetConfigDB());
    // Without a prompt dialog a prompted value cannot be had: the run is cancelled.
    std::vector<std::string> answers;
    EXPECT_FALSE(m_services->AskPromptValues(query, {"Name"}, {33}, answers));
}

TEST_F(QueryListsTest, ARunGoesOnWhileItsWindowLoadsAndStopsWhenItStopsOrGoes) {
    CQuery query(304);
    EXPECT_TRUE(m_services->IsFrameLoading(query)); // no window watched: nothing to stop it
    // The test holds the owning pointer. Had the services kept a share of it, the value 1 would
    // still be readable after the reset below and the run would seem to go on.
    auto flag = std::make_shared<int>(1);
    m_services->WatchLoadingFlag(query, flag);
    EXPECT_TRUE(m_services->IsFrameLoading(query));
    *flag = 0; // Stop Loading
    EXPECT_FALSE(m_services->IsFrameLoading(query));
    *flag = 1;
    flag.reset(); // the window closed
    EXPECT_FALSE(m_services->IsFrameLoading(query));
    m_services->StopWatching(query);
    EXPECT_TRUE(m_services->IsFrameLoading(query));
}

} // namespace
