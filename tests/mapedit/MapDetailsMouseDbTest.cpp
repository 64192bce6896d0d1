// The mouse on the send/receive map Details page (offscreen; SQLite and PostgreSQL): a real double click on a
// node of the standard tree asks for the dialog a double click on that kind of node opens.
#include "mapedit/MapeditClasses.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "tests/mapedit/MapTabPageDetailsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mapdetailstest;

constexpr MapQualifyDialog kAllDialogs[] = {
    MapQualifyDialog::segmentByOccurrence,      MapQualifyDialog::segmentByElement,
    MapQualifyDialog::hierarchicalLoop,         MapQualifyDialog::elementByOccurrence,
    MapQualifyDialog::elementEditor,            MapQualifyDialog::applicationControlFields,
    MapQualifyDialog::elementQualificationAdd, MapQualifyDialog::elementQualificationEdit};

// Takes every request and is cancelled: the test only looks at which dialog was asked for.
class CancelledDialog : public IMapQualifyDialog {
public:
    BOOL Init(const MapLoopQualifyRequest&) override { return TRUE; }
    BOOL Init(const MapElementEditorRequest&) override { return TRUE; }
    BOOL Init(const MapApplControlFieldsRequest&) override { return TRUE; }
    BOOL Init(const MapElementQualifyAddRequest&) override { return TRUE; }
    BOOL Init(const MapElementQualifyEditRequest&) override { return TRUE; }
    BOOL Init(const MapElementOccurrenceRequest&) override { return TRUE; }
    INT_PTR DoModal() override { return IDCANCEL; }
};

class MapDetailsMouseTest : public MapTabPageDetailsTest {
protected:
    void SetUp() override {
        MapTabPageDetailsTest::SetUp();
        for (MapQualifyDialog which : kAllDialogs)
            InstallMapQualifyDialog(which, [this, which](CWnd*) {
                m_asked.push_back(which);
                return std::make_unique<CancelledDialog>();
            });
    }
    void TearDown() override {
        for (MapQualifyDialog which : kAllDialogs)
            InstallMapQualifyDialog(which, nullptr);
        RegisterMapeditClasses();
        MapTabPageDetailsTest::TearDown();
    }
    // A double click of the left button in the middle of the node's text, scrolled into view.
    static void DoubleClick(CTree& tree, CTreeNodeInfo* node) {
        ASSERT_NE(node, nullptr);
        tree.EnsureVisible(node->m_hItem);
        ui::ProcessPendingEvents();
        CRect text;
        ASSERT_TRUE(tree.GetItemRect(node->m_hItem, &text, TRUE));
        ui::DoubleClickMouse(tree, text.CenterPoint());
        ui::ProcessPendingEvents();
    }
    std::vector<MapQualifyDialog> m_asked;
};

// On a send map: a loop and a repeating segment are qualified by occurrence, a repeating element by
// occurrence, a plain element opens the element editor, and a segment used once asks for nothing.
TEST_P(MapDetailsMouseTest, ADoubleClickAsksForTheDialogOfTheNodesKind) {
    WriteMap("SM1");
    D* page = OpenDetails("SM1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    ShowOpen(*page, {"PO1 Loop"});
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* transaction = tree.GetRootNode(1);
    CTreeNodeInfo* po1 = Child(tree, Child(tree, transaction, "PO1 Loop"), "PO1");
    ASSERT_NE(po1, nullptr);
    ASSERT_TRUE(page->OnExpandNode(po1));
    tree.ExpandItem(po1->m_hItem, TRUE);
    struct Case {
        const char* name;
        CTreeNodeInfo* parent;
        const char* node;
        std::vector<MapQualifyDialog> asked;
    };
    const Case cases[] = {
        {"loop", transaction, "N1 Loop", {MapQualifyDialog::segmentByOccurrence}},
        {"repeating segment", transaction, "REF", {MapQualifyDialog::segmentByOccurrence}},
        {"repeating element", po1, "234", {MapQualifyDialog::elementByOccurrence}},
        {"plain element", po1, "350", {MapQualifyDialog::elementEditor}},
        {"segment used once", transaction, "BEG", {}},
    };
    ScriptedDialogs scripts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_asked.clear();
        DoubleClick(tree, Child(tree, c.parent, c.node));
        EXPECT_EQ(m_asked, c.asked);
    }
    EXPECT_TRUE(scripts.opened.empty());
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
}

INSTANTIATE_TEST_SUITE_P(Qualifier, MapDetailsMouseTest, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
