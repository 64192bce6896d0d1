// The document-definition pane on the offscreen platform: trees stacked 2 pixels apart at one left edge as
// they are inserted, removed, moved and as one of them grows, the scroll bars that follow, scrolling the
// trees as one surface, the line step, the messages fanned out to the trees and passed on to the parent,
// and the pane deleting itself with its window.
#include "editor/DocDefPane.h"
#include "core/Element.h"
#include "editor/DocDefMessages.h"
#include "platform/base/Seams.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"
#include "tests/editor/DocDefTestSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
using docdeftest::TestDefinition;
using docdeftest::TestTree;

// A tree that knows no item height.
class HeightlessTree : public TestTree {
public:
    // With this tree alone the pane has to fall back to kDefaultLineHeight. Counted as a real
    // height, 0 would win the minimum over the trees and the line step would be 0.
    int GetItemHeight() const override { return 0; }
};

// The window a pane lives in: it answers the refusal question when told to and counts its pane's deaths.
class PaneParent : public CWnd {
public:
    PaneParent() {
        // Notes both parameters before answering, so a test can check that the pane passed them on
        // unchanged and how often it asked. refuse is read at the time of the call, so a test may
        // change the answer between two messages.
        MapMessage(WM_DOCDEF_REFUSEDROPS, [this](WPARAM wParam, LPARAM lParam) {
            asked.push_back({wParam, lParam});
            return refuse;
        });
    }
    LRESULT refuse = 0;
    std::vector<std::pair<WPARAM, LPARAM>> asked;
};

// Counts through a reference to the fixture's counter, because the pane object no longer exists
// when the count is read.
class CountedPane : public CDocDefPane {
public:
    explicit CountedPane(int& deaths) : m_deaths(deaths) {}
    ~CountedPane() override { ++m_deaths; }

private:
    int& m_deaths;
};

// Gives each test a visible parent of 360 by 260 pixels holding one empty pane. Trees come in
// through AddTree, which builds a definition for each and passes the tree to the pane; the
// positions are then read back from the real windows.
class DocDefPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        docdeftest::InstallTestIcons();
        ASSERT_TRUE(parent.CreateEx(0, "editor", WS_POPUP | WS_VISIBLE, CRect{0, 0, 360, 260}, nullptr));
        // Created with new and never deleted here: the pane deletes itself when its window is
        // destroyed. A smart pointer in the fixture would delete it a second time.
        pane = new CountedPane(deaths);
        ASSERT_TRUE(pane->Create(nullptr, &parent, nullptr, 100));
    }
    void TearDown() override {
        // Destroying the parent takes the pane's window with it. Pending events run before the
        // count is checked, so that a deletion done from the event queue is included; 0 would mean
        // a leaked pane.
        parent.DestroyWindow();
        ui::ProcessPendingEvents();
        EXPECT_EQ(deaths, 1);
    }

    // A definition with `records` records, each of `fields` fields.
    TestDefinition& Definition(const std::string& name, int records, int fields) {
        // Each definition lives in its own heap block, so the reference returned here stays valid
        // when the vector grows for the next tree.
        auto& definition = *definitions.emplace_back(std::make_unique<TestDefinition>());
        // The size is read after the insertion, so the first definition gets number 1 and the
        // second 2.
        definition.InitLabels(nullptr, "DICT", name, int(definitions.size()));
        for (int r = 0; r < records; ++r) {
            // With name ORDERS, 2 records and 3 fields this makes ORDERS-R0 and ORDERS-R1 and six
            // field elements. FIELD0 to FIELD2 occur under both records, but as separate elements,
            // so no element is used twice.
            CElement* record = definition.AddElement(name + "-R" + std::to_string(r), etRecord);
            definition.AddUse(definition.Root(), record);
            for (int f = 0; f < fields; ++f)
                definition.AddUse(record, definition.AddElement("FIELD" + std::to_string(f), etField));
        }
        return definition;
    }
    // Creates the tree's window in the pane, fills it and only then inserts it, so the pane
    // receives a tree of its final height. The plain pointer is taken before the move, since the
    // unique_ptr is empty afterwards; it is good only while the pane keeps the tree. Index -1
    // appends, 0 puts the tree first.
    template <class Tree = TestTree> Tree* AddTree(const std::string& name, int index = -1, int records = 2) {
        auto tree = std::make_unique<Tree>();
        EXPECT_TRUE(tree->Create(pane, nullptr, "DICT", name));
        EXPECT_TRUE(tree->Load("Source: ", &Definition(name, records, 3)));
        Tree* added = tree.get();
        EXPECT_TRUE(pane->InsertTree(index, 1, "F", "DICT", name, std::move(tree)));
        return added;
    }
    // GetWindowRect answers in screen coordinates; converting them to the pane's client area makes
    // the result independent of where the parent stands, while scrolling still shows: one line
    // down lowers each top by the line step.
    CRect Place(CWnd& tree) const {
        CRect rect;
        tree.GetWindowRect(&rect);
        pane->ScreenToClient(&rect);
        return rect;
    }
    // The trees' tops in the pane's order, and whether each sits 2 pixels below the one before at one left.
    std::vector<LONG> Tops() const {
        std::vector<LONG> tops;
        for (int i = 0; i < pane->GetTreeCount(); ++i) {
            std::string type, dictionary, name;
            CDocDefTreeCtl* tree = nullptr;
            EXPECT_TRUE(pane->GetTreeInfo(i, type, dictionary, name, tree));
            tops.push_back(Place(*tree).top);
        }
        return tops;
    }
    // Carries each tree's bottom plus kGap forward as the top expected of the next one. The first
    // tree only sets the baseline, so the check also holds in a scrolled pane, and the two -1
    // values are never compared.
    void ExpectStacked() const {
        LONG expectedTop = -1;
        LONG left = -1;
        for (int i = 0; i < pane->GetTreeCount(); ++i) {
            std::string type, dictionary, name;
            CDocDefTreeCtl* tree = nullptr;
            pane->GetTreeInfo(i, type, dictionary, name, tree);
            const CRect place = Place(*tree);
            if (i > 0) {
                EXPECT_EQ(place.top, expectedTop) << name;
                EXPECT_EQ(place.left, left) << name;
            }
            expectedTop = place.bottom + CDocDefPane::kGap;
            left = place.left;
        }
    }
    // The client area leaves out the scroll bars, so a drop in this width by SM_CXVSCROLL is how
    // the tests see the vertical bar appear.
    int ClientWidth() const {
        CRect client;
        pane->GetClientRect(&client);
        return client.Width();
    }

    ScriptedMessageBoxes boxes;
    PaneParent parent;
    int deaths = 0;
    CDocDefPane* pane = nullptr;
    // The trees were loaded with plain pointers to these, so they must outlive them; TearDown
    // closes the windows before the members are destroyed.
    std::vector<std::unique_ptr<TestDefinition>> definitions;
};

TEST_F(DocDefPaneTest, TreesStackTwoPixelsApartAsTheyAreInsertedRemovedAndMoved) {
    TestTree* first = AddTree("ORDERS");
    EXPECT_EQ(Place(*first).left, 2);
    EXPECT_EQ(Place(*first).top, 2);
    TestTree* second = AddTree("INVOICE");
    EXPECT_EQ(Place(*second).top, Place(*first).bottom + 2);
    // Inserting at 0 gives the order ASN, ORDERS, INVOICE, which is why second is now found at
    // index 2.
    TestTree* before = AddTree("ASN", 0);
    EXPECT_EQ(Place(*before).top, 2);
    EXPECT_EQ(pane->FindTree("F", "DICT", "ASN"), 0);
    EXPECT_EQ(pane->FindTreeWindow(second), 2);
    ExpectStacked();

    // Index -1 means the end here too: ASN, ORDERS, INVOICE becomes ORDERS, INVOICE, ASN.
    ASSERT_TRUE(pane->MoveTree(-1, "F", "DICT", "ASN"));
    EXPECT_EQ(pane->FindTree("F", "DICT", "ASN"), 2);
    EXPECT_EQ(Place(*first).top, 2);
    ExpectStacked();

    // The pane owned this tree, so first must not be used after this call.
    ASSERT_TRUE(pane->RemoveTree("F", "DICT", "ORDERS"));
    EXPECT_EQ(Place(*second).top, 2) << "the next tree moves up to where the removed one started";
    ExpectStacked();
    EXPECT_FALSE(pane->RemoveTree("F", "DICT", "ORDERS"));
    // ASN exists, but in DICT: type, dictionary and name have to match together.
    EXPECT_FALSE(pane->MoveTree(0, "F", "OTHER", "ASN"));
    EXPECT_EQ(pane->FindTree("F", "dict", "ASN"), -1) << "names compare exactly";
}

TEST_F(DocDefPaneTest, ExpandingInTheFirstOfThreeTreesMovesTheOthersAndBringsTheVerticalBar) {
    TestTree* first = AddTree("ORDERS", -1, 3);
    AddTree("INVOICE");
    AddTree("ASN");
    // Measured while the three closed trees still fit, so it is the width without a vertical bar
    // that the later checks compare with.
    const int fullWidth = ClientWidth();
    const std::vector<LONG> before = Tops();
    // The user opens two records of the first tree.
    for (HTREEITEM record = first->GetChildItem(first->GetRootItem()); record;
         record = first->GetNextSiblingItem(record)) {
        // The key works on the selected item, so each record is selected first. Opening the three
        // records with 3 fields each makes the first tree nine rows taller.
        first->SelectItem(record);
        ui::PressKey(*first, '+');
    }
    const std::vector<LONG> after = Tops();
    EXPECT_EQ(after[0], before[0]);
    EXPECT_GT(after[1], before[1]);
    ExpectStacked();
    EXPECT_EQ(ClientWidth(), fullWidth - GetSystemMetrics(SM_CXVSCROLL)) << "the vertical bar shows";
    guitest::Screenshot(parent, "docdef_pane_three_trees");

    // Scrolling moves the trees as one surface by the line step.
    const int line = pane->GetLineHeight();
    ASSERT_GT(line, 0);
    // A higher scroll position moves the content up, so the first tree's top drops by exactly the
    // amount the position rises.
    pane->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0));
    EXPECT_EQ(pane->GetScrollPos(SB_VERT), line);
    EXPECT_EQ(Tops()[0], before[0] - line);
    pane->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0));
    EXPECT_EQ(pane->GetScrollPos(SB_VERT), pane->GetScrollLimit(SB_VERT));
    // Back at the top, all three tops must equal those from before the scrolling, so no step may
    // leave an offset behind in one of the trees.
    pane->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_TOP, 0));
    EXPECT_EQ(Tops(), after);

    // An empty pane has no content to scroll: the bar goes and the position returns to 0, or the
    // next tree would start out of place.
    pane->RemoveTrees();
    EXPECT_EQ(ClientWidth(), fullWidth);
    EXPECT_EQ(pane->GetScrollPos(SB_VERT), 0);
}

TEST_F(DocDefPaneTest, TheLineStepIsTheSmallestItemHeightOr20WithoutOne) {
    AddTree<HeightlessTree>("ORDERS");
    EXPECT_EQ(pane->GetLineHeight(), CDocDefPane::kDefaultLineHeight);
    TestTree* measured = AddTree("INVOICE");
    // The default also caps the step: with a default of 20, items of 16 pixels give a step of 16
    // and items of 24 a step of 20. The heightless tree is still in the pane and must not pull the
    // minimum down to 0.
    EXPECT_EQ(pane->GetLineHeight(), std::min(measured->GetItemHeight(), CDocDefPane::kDefaultLineHeight));
}

TEST_F(DocDefPaneTest, MessagesFanOutToTheTreesAndDropQuestionsGoToTheParent) {
    // Without trees the query is answered with yes, since no tree objects, and the kind is 0.
    EXPECT_TRUE(pane->SendMessage(WM_DOCDEF_QUERYTREES)) << "no trees";
    EXPECT_EQ(pane->SendMessage(WM_DOCDEF_GETKIND), 0);
    TestTree* tree = AddTree("ORDERS");
    EXPECT_TRUE(pane->SendMessage(WM_DOCDEF_QUERYTREES));
    pane->SendMessage(WM_DOCDEF_SETMODE, 1);
    EXPECT_EQ(pane->GetMode(), 1);

    EXPECT_EQ(pane->SendMessage(WM_DOCDEF_REFUSEDROPS, 7, 9), 0);
    parent.refuse = 1;
    // The tree's parent is the pane, so this is the way a tree's own question travels. The 1 can
    // only come from the parent's handler, whose answer was changed on the line before.
    EXPECT_EQ(tree->GetParent()->SendMessage(WM_DOCDEF_REFUSEDROPS, 3, 4), 1);
    EXPECT_EQ(parent.asked, (std::vector<std::pair<WPARAM, LPARAM>>{{7, 9}, {3, 4}}));

    // A refresh empties the trees and then the pane.
    pane->SendMessage(WM_DOCDEF_REFRESH);
    // The trees are gone after the refresh, so the tree pointer above is dead from here on.
    EXPECT_EQ(pane->GetTreeCount(), 0);
}
} // namespace
