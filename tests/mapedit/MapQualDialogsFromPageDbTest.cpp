// The occurrence dialog of a repeating element and the element-value dialog of a repeating segment as the
// user reaches them with a double click on the send/receive map Details page (offscreen; SQLite and
// PostgreSQL): the page makes the request from its own rows and trees, the real dialogs run with Repeat,
// and the save writes the mappings the user made.
#include "mapedit/MapeditClasses.h"
#include "platform/ui/DialogScripts.h"
#include "tests/mapedit/MapTabPageDetailsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mapdetailstest;

constexpr UINT kSegOccur = 292;
constexpr int kSegNumber = 2195;
constexpr int kSegRepeat = 1016;
constexpr UINT kEleOccur = 386;
constexpr int kEleNumber = 2300;
constexpr int kEleRepeat = 2301;
constexpr UINT kSegElement = 171;
constexpr int kElementCombo = 1503;
constexpr int kValueCombo = 1525;
constexpr int kSegElementRepeat = 1015;
// "By occurrence or by the value within an element?", asked about a segment of a receive map.
constexpr UINT kSegmentQuestion = 291;

class MapQualDialogsFromPageTest : public MapTabPageDetailsTest {
protected:
    void SetUp() override {
        MapTabPageDetailsTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // Other suites of this program install scripted dialogs in the seam; these tests use the real ones.
        RegisterMapeditClasses();
    }
    int ChildrenNamed(CTree& tree, CTreeNodeInfo* parent, const std::string& needle) {
        int count = 0;
        for (CTreeNodeInfo* child = tree.GetFirstChildNode(parent); child != nullptr;
             child = tree.GetNextSiblingNode(child))
            count += child->m_strText.find(needle) != std::string::npos ? 1 : 0;
        return count;
    }
};

// On PO1's repeating element the page proposes 1, and after each Repeat the next number on the same window;
// the last number is the user's own; each occurrence gets its node and its qualification row.
TEST_P(MapQualDialogsFromPageTest, ElementOccurrencesWithRepeatFromTheElementNode) {
    WriteMap("PE1");
    D* page = OpenDetails("PE1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* po1 = Child(tree, Child(tree, tree.GetRootNode(1), "PO1 Loop"), "PO1");
    ASSERT_NE(po1, nullptr);
    ASSERT_TRUE(page->OnExpandNode(po1));
    ScriptedDialogs scripts;
    std::vector<std::string> proposals;
    scripts.On(kEleOccur, [&](CWnd& dialog) {
        for (int pass = 0; pass < 2; ++pass) {
            proposals.push_back(dialog.GetDlgItem(kEleNumber)->GetWindowText());
            Click(dialog, kEleRepeat);
            ASSERT_FALSE(static_cast<CDialog&>(dialog).IsDialogEnded()) << m_messages->AllTexts();
        }
        proposals.push_back(dialog.GetDlgItem(kEleNumber)->GetWindowText());
        Type(dialog, kEleNumber, "5");
        Click(dialog, IDOK);
    });
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, po1, "234")));
    EXPECT_EQ(scripts.opened, std::vector<UINT>{kEleOccur});
    EXPECT_EQ(proposals, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(ChildrenNamed(tree, po1, "234"), 3);
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    Save();
    EXPECT_EQ(Select("SELECT TABLENO, POSNO, ELEPOSNO, ELEREPEATNO, ELEOCCURNO, QUALPATH FROM " +
                     Qualified("EDIMAPELE") + " WHERE MAPID = 'PE1' ORDER BY ELEREPEATNO"),
              (Table{{"2", "10", "2", "1", "0", ""},
                     {"2", "10", "2", "2", "0", ""},
                     {"2", "10", "2", "5", "0", ""}}));
}

// A loop of a send map by occurrence from its node: Repeat twice on the proposals, then OK; three
// occurrences of the loop are stored and shown.
TEST_P(MapQualDialogsFromPageTest, LoopOccurrencesWithRepeatFromTheLoopNode) {
    WriteMap("PL1");
    D* page = OpenDetails("PL1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    ScriptedDialogs scripts;
    std::vector<std::string> proposals;
    std::string caption;
    scripts.On(kSegOccur, [&](CWnd& dialog) {
        caption = dialog.GetWindowText();
        for (int pass = 0; pass < 2; ++pass) {
            proposals.push_back(dialog.GetDlgItem(kSegNumber)->GetWindowText());
            Click(dialog, kSegRepeat);
            ASSERT_FALSE(static_cast<CDialog&>(dialog).IsDialogEnded()) << m_messages->AllTexts();
        }
        proposals.push_back(dialog.GetDlgItem(kSegNumber)->GetWindowText());
        Click(dialog, IDOK);
    });
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, tree.GetRootNode(1), "N1 Loop")));
    EXPECT_EQ(scripts.opened, std::vector<UINT>{kSegOccur}) << m_messages->AllTexts();
    EXPECT_EQ(caption, "Qualify a Loop by Occurrence Number - N1 Loop");
    EXPECT_EQ(proposals, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(ChildrenNamed(tree, tree.GetRootNode(1), "N1 Loop"), 3);
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    Save();
    EXPECT_EQ(Select("SELECT TABLENO, POSNO, OCCURNO, QUALOCCURNO FROM " + Qualified("EDIMAPSEG") +
                     " WHERE MAPID = 'PL1' ORDER BY OCCURNO"),
              (Table{{"1", "30", "1", "1"}, {"1", "30", "2", "2"}, {"1", "30", "3", "3"}}));
}

// On a receive map the user answers that REF is qualified by a value: the page lists REF's elements, the
// user picks the qualifier's code "BB", Repeat keeps the element for the next mapping and no longer offers
// "BB", and OK stores "CC" as the second occurrence.
TEST_P(MapQualDialogsFromPageTest, SegmentByElementValueWithRepeatFromTheSegmentNode) {
    Execute("UPDATE " + Qualified("EDISTDDEH") +
            " SET CODELIST = 'CL128', MINLEN = 2, MAXLEN = 2 "
            "WHERE DEID = '128'");
    for (const char* entry : {"'CC', 'Third'", "'AA', 'First'", "'BB', 'Second'"})
        Insert("EDIPSTV", "TBLID, ENTRY, FIELD", std::string("'CL128', ") + entry);
    WriteMap("RE1", "ORDERS", "", "850", "R");
    D* page = OpenDetails("RE1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    ScriptedDialogs scripts;
    scripts.On(kSegmentQuestion, [](CWnd& question) { Click(question, IDYES); });
    Texts firstElements;
    Texts firstValues;
    Texts secondElements;
    Texts secondValues;
    BOOL elementFixed = FALSE;
    scripts.On(kSegElement, [&](CWnd& dialog) {
        firstElements = Entries(dialog, kElementCombo);
        firstValues = Entries(dialog, kValueCombo);
        Pick(dialog, kElementCombo, "128    1 - 0    Qualifier");
        Pick(dialog, kValueCombo, "BB");
        Click(dialog, kSegElementRepeat);
        ASSERT_FALSE(static_cast<CDialog&>(dialog).IsDialogEnded()) << m_messages->AllTexts();
        secondElements = Entries(dialog, kElementCombo);
        secondValues = Entries(dialog, kValueCombo);
        elementFixed = !dialog.GetDlgItem(kElementCombo)->IsWindowEnabled();
        Pick(dialog, kValueCombo, "CC");
        Click(dialog, IDOK);
    });
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, tree.GetRootNode(1), "REF")));
    EXPECT_EQ(scripts.opened, (std::vector<UINT>{kSegmentQuestion, kSegElement}));
    ASSERT_GE(firstElements.size(), 2u);
    EXPECT_EQ(firstElements[0], "128    1 - 0    Qualifier");
    EXPECT_EQ(firstElements[1], "127    2 - 0    Identification");
    EXPECT_EQ(firstValues, Texts{});
    EXPECT_EQ(secondElements, Texts{"128    1 - 0    Qualifier"});
    EXPECT_TRUE(elementFixed);
    EXPECT_EQ(secondValues, (Texts{"AA", "CC"}));
    EXPECT_EQ(ChildrenNamed(tree, tree.GetRootNode(1), "REF"), 2);
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    Save();
    EXPECT_EQ(Select("SELECT TABLENO, POSNO, OCCURNO, QUALOCCURNO, QUALELEPOS, SEGLOOPQUAL FROM " +
                     Qualified("EDIMAPSEG") + " WHERE MAPID = 'RE1' ORDER BY OCCURNO"),
              (Table{{"1", "20", "1", "0", "1", "BB"}, {"1", "20", "2", "0", "1", "CC"}}));
}

INSTANTIATE_TEST_SUITE_P(Qualifier, MapQualDialogsFromPageTest, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
