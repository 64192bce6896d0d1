/*
 * Exercises the tree control under a real parent window. The fixture creates both; tests build
 * nodes with Add, act on the tree, then compare its shape through Dump and the messages the parent
 * recorded. A record knows its item and the item's data leads back to the record, so both
 * directions are checked. The parent's answers steer the tree: tests set them before an action and
 * clear the recorded messages, so that only the action's own count. Records that join the tree are
 * made with new, because the tree deletes them; those that never join it stand on the stack.
 */
#include "editor/Tree.h"

#include "editor/TreeColumns.h"

#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/TreeItemClicks.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"
#include "resources/images/ClientImages.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {
constexpr UINT kTreeId = 4711;

// The tree's parent: records every tree message and answers as told.
class RecordingParent : public CWnd {
public:
    RecordingParent() {
        // One handler body serves all nine messages. It captures the message number because its
        // parameters carry only wParam and lParam.
        for (UINT message :
             {WM_TREE_BEGINDRAG, WM_TREE_NODEDELETED, WM_TREE_DELETEKEY, WM_TREE_LOADCHILDREN,
              WM_TREE_COLLAPSED, WM_TREE_CLICKED, WM_TREE_DBLCLICK, WM_TREE_BEFOREEXPAND, WM_TREE_RCLICK})
            MapMessage(message, [this, message](WPARAM wParam, LPARAM lParam) -> LRESULT {
                EXPECT_EQ(wParam, kTreeId);
                // Only the pointer is kept. After WM_TREE_NODEDELETED the record may be gone, so
                // tests compare this pointer and do not follow it.
                received.push_back({message, reinterpret_cast<CTreeNodeInfo*>(lParam)});
                // A message without a set answer gets 0, which lets the tree go on: a double click
                // then opens the node, and WM_TREE_BEFOREEXPAND does not veto.
                const auto answer = answers.find(message);
                return answer != answers.end() ? answer->second : 0;
            });
    }
    // Leaves WM_TREE_CLICKED out, so the message lists in the tests need not count plain clicks. A
    // test that wants to see them reads received itself.
    std::vector<UINT> Messages() const {
        std::vector<UINT> messages;
        for (const auto& [message, node] : received)
            if (message != WM_TREE_CLICKED)
                messages.push_back(message);
        return messages;
    }
    struct Received {
        UINT message;
        CTreeNodeInfo* node;
    };
    std::vector<Received> received;
    std::map<UINT, LRESULT> answers;
};

class TreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallClientImages();
        ASSERT_TRUE(parent.CreateEx(0, "tree parent", WS_POPUP | WS_VISIBLE, CRect{0, 0, 320, 240}, nullptr));
        // Style 0 asks for the default style, which the first test checks.
        ASSERT_TRUE(tree.Create(&parent, kTreeId, 0, 9));
    }

    // Makes a record, fills it and hands it to the tree. The caller may use the returned pointer
    // only until the node is deleted. Depending on mode, relative is the new node's parent or its
    // sibling, and with TREE_ADD_TOP it may be null.
    CTreeNodeInfo* Add(const std::string& text, CTreeNodeInfo* relative, int mode,
                       std::vector<UINT> images = {17, kTreeImageUnmarked}) {
        auto* node = new CTreeNodeInfo;
        node->m_strText = text;
        node->m_images = std::move(images);
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a function
        // returning a pointer does not allow.
        EXPECT_TRUE(tree.AddNode(node, relative, mode)) << text;
        return node;
    }

    // The texts of the tree, children in brackets: "R(A,B)".
    std::string Dump(HTREEITEM first) const {
        // Walks the siblings from first on and calls itself for the children of each. With N below
        // B, the tree reads R(A,B(N)); a null first gives an empty text.
        std::string text;
        for (HTREEITEM item = first; item != nullptr; item = tree.GetNextSiblingItem(item)) {
            if (!text.empty())
                text += ",";
            text += tree.NodeFromHandle(item)->m_strText;
            if (HTREEITEM child = tree.GetChildItem(item))
                text += "(" + Dump(child) + ")";
        }
        return text;
    }
    std::string Dump() const { return Dump(tree.GetRootItem(0)); }

    // The parent is declared before the tree so that it is destroyed after it: the tree still has
    // its parent window while it goes.
    RecordingParent parent;
    CTree tree;
};

TEST_F(TreeTest, CreateKeepsTheStyleAndDefaultsIt) {
    // Masked with the wanted bits before comparing, so other style bits the window may carry do
    // not matter. The explicit style below is checked the same way.
    EXPECT_EQ(tree.GetStyle() & CTree::kDefaultStyle, CTree::kDefaultStyle);
    EXPECT_EQ(tree.GetDlgCtrlID(), int(kTreeId));
    CTree windowTree;
    ASSERT_TRUE(windowTree.Create(&parent, kTreeId + 1, 0x56B00430, 9));
    EXPECT_EQ(windowTree.GetStyle() & 0x56B00430u, 0x56B00430u);
}

TEST_F(TreeTest, InsertModesPlaceTheNewNode) {
    // N is always added relative to B, the last child of R. So after B and relative to B both give
    // R(A,B,N), while TREE_ADD_TOP takes no notice of B and puts N behind R at the top level.
    const std::pair<int, std::string> cases[] = {
        {TREE_ADD_TOP, "R(A,B),N"},
        {TREE_ADD_BEFORE, "R(A,N,B)"},
        {TREE_ADD_AFTER, "R(A,B,N)"},
        {TREE_ADD_CHILD, "R(A,B(N))"},
        {TREE_ADD_RELATIVE, "R(A,B,N)"},
        {5000, "R(A,B),N"}, // no placement: where the tree puts items by default
    };
    for (const auto& [mode, expected] : cases) {
        tree.DeleteAllNodes(FALSE);
        CTreeNodeInfo* root = Add("R", nullptr, TREE_ADD_TOP);
        Add("A", root, TREE_ADD_CHILD);
        CTreeNodeInfo* b = Add("B", root, TREE_ADD_CHILD);
        CTreeNodeInfo* added = Add("N", b, mode);
        EXPECT_EQ(Dump(), expected) << "mode " << mode;
        EXPECT_NE(added->GetItem(), nullptr);
        EXPECT_EQ(tree.NodeFromHandle(added->GetItem()), added);
        EXPECT_EQ(tree.GetItemData(added->GetItem()), DWORD_PTR(added)) << "the item's data is its record";
    }
}

// A branch built outside the view (its nodes added, marked and renamed there) joins the tree as AddNode
// would have placed its node, with everything done to it.
TEST_F(TreeTest, ABranchBuiltOutsideTheViewJoinsItWhole) {
    CTreeNodeInfo* fields = Add("F", nullptr, TREE_ADD_TOP);
    auto* branch = new CTreeNodeInfo;
    branch->m_strText = "T";
    branch->m_images = {17, kTreeImageUnmarked};
    // From here on Add can name this record, or one below it, as the relative node, although the
    // view shows nothing of it until AttachNode.
    ASSERT_TRUE(tree.AddDetachedNode(branch));
    CTreeNodeInfo* loop = Add("L", branch, TREE_ADD_CHILD);
    CTreeNodeInfo* segment = Add("S", loop, TREE_ADD_CHILD);
    Add("L2", loop, TREE_ADD_AFTER);
    ASSERT_TRUE(tree.SetNodeText(segment, "S Repeated"));
    // TRUE carries the mark to the nodes above as well, so the branch's top node is marked here,
    // two levels up, and must still be marked after it has joined the view.
    ASSERT_TRUE(tree.MarkBranch(segment, TRUE));
    EXPECT_EQ(Dump(), "F") << "the view has not heard of the branch";
    // F stands at the top level of the view, yet a detached branch has no siblings there.
    EXPECT_EQ(tree.GetNextSiblingNode(branch), nullptr);
    EXPECT_EQ(tree.GetParentNode(loop), branch);

    ASSERT_TRUE(tree.AttachNode(branch, nullptr, TREE_ADD_TOP));
    EXPECT_EQ(Dump(), "F,T(L(S Repeated),L2)");
    // Root nodes count from 0: F is 0 and the attached T is 1.
    EXPECT_EQ(tree.GetRootNode(1), branch);
    EXPECT_EQ(tree.GetNextSiblingNode(fields), branch);
    EXPECT_TRUE(branch->m_wFlags & NODE_MARKED);
    // F, T, L, S and L2: the nodes below the attached one count too.
    EXPECT_EQ(tree.GetCount(), 5u);
    EXPECT_FALSE(tree.AttachNode(branch, nullptr, TREE_ADD_TOP)) << "it is in the view already";
}

TEST_F(TreeTest, FailedInsertLeavesTreeAndRecordAsTheyWere) {
    CTreeNodeInfo* root = Add("R", nullptr, TREE_ADD_TOP);
    // On the stack, since a refused record stays with the caller. Were it taken in after all, the
    // tree would later delete an object that did not come from new.
    CTreeNodeInfo orphan; // a child needs a parent in the tree
    orphan.m_strText = "X";
    EXPECT_FALSE(tree.AddNode(&orphan, nullptr, TREE_ADD_CHILD));
    CTreeNodeInfo badImage; // an index outside the image table
    badImage.m_strText = "Y";
    badImage.m_images = {25};
    EXPECT_FALSE(tree.AddNode(&badImage, root, TREE_ADD_CHILD));
    EXPECT_EQ(orphan.GetItem(), nullptr);
    EXPECT_EQ(badImage.GetItem(), nullptr);
    EXPECT_EQ(Dump(), "R");
    EXPECT_EQ(tree.GetCount(), 1u);
}

// A query's rows join their node together, after its children, each a whole node with its own record.
TEST_F(TreeTest, QueryRowsJoinTheirNodeTogetherAfterItsChildren) {
    constexpr int kCodeLists = 304;
    constexpr int kRowKind = 11;
    CTreeNodeInfo* root = Add("R", nullptr, TREE_ADD_TOP);
    Add("A", root, TREE_ADD_CHILD);
    // The number beside each text becomes the record's m_dwData: 0 for C1, 1 for C2 and 2 for C3.
    // The empty list in the next call succeeds and adds nothing.
    ASSERT_TRUE(tree.AddRowNodes(root, kCodeLists, kRowKind, {{"C1\t", 0}, {"C2\t", 1}, {"C3\t", 2}}));
    EXPECT_TRUE(tree.AddRowNodes(root, kCodeLists, kRowKind, {}));
    EXPECT_EQ(Dump(), "R(A,C1\t,C2\t,C3\t)");
    // Gives the images SetTypeImage chooses for this object type, so the rows are compared with
    // that choice and not with a number repeated here.
    CTreeNodeInfo typed;
    typed.SetTypeImage(kCodeLists, -1);
    std::vector<CTreeNodeInfo*> rows;
    // Starts at the sibling after A, the child that was there before, so only the three rows are
    // collected.
    for (CTreeNodeInfo* node = tree.GetNextSiblingNode(tree.GetFirstChildNode(root)); node != nullptr;
         node = tree.GetNextSiblingNode(node))
        rows.push_back(node);
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->m_dwData, DWORD_PTR(i));
        EXPECT_EQ(rows[i]->m_nKind, kRowKind);
        EXPECT_EQ(rows[i]->m_images, typed.m_images);
        EXPECT_EQ(tree.GetItemData(rows[i]->GetItem()), DWORD_PTR(rows[i]))
            << "the item's data is its record";
        // Asks the item itself for its image, because a correct record alone would not prove that
        // the view shows it.
        CTreeCtrl::ImageNumbers numbers{};
        ASSERT_TRUE(tree.GetItemImageNumbers(rows[i]->GetItem(), numbers));
        EXPECT_EQ(numbers[0], int(typed.m_images.at(0)));
    }
    // The records are the tree's like any other: removed one by one or all at once, each announced.
    tree.RemoveNode(rows[1]);
    EXPECT_EQ(Dump(), "R(A,C1\t,C3\t)");
    // Drops the message for C2, so the four expected below are those for R, A, C1 and C3.
    parent.received.clear();
    tree.DeleteAllNodes(FALSE);
    EXPECT_EQ(parent.Messages(), std::vector<UINT>(4, WM_TREE_NODEDELETED));
}

TEST_F(TreeTest, QueryRowsWithoutAParentInTheTreeAreRefused) {
    Add("R", nullptr, TREE_ADD_TOP);
    CTreeNodeInfo orphan; // a node the tree never inserted
    EXPECT_FALSE(tree.AddRowNodes(&orphan, 304, 11, {{"C1\t", 0}}));
    EXPECT_FALSE(tree.AddRowNodes(nullptr, 304, 11, {{"C1\t", 0}}));
    EXPECT_EQ(Dump(), "R");
    EXPECT_EQ(tree.GetCount(), 1u);
}

TEST_F(TreeTest, NumbersListOfJustTheEndMarkIsInserted) {
    // Static, so that it outlives the test body: the tree and the record pointing here are
    // destroyed only after the body has returned. The list holds no number before its end mark -1.
    static const int kNoNumbers[] = {-1};
    auto* node = new CTreeNodeInfo;
    node->m_strText = "N";
    node->m_pNumbers = kNoNumbers;
    EXPECT_TRUE(tree.AddNode(node, nullptr, TREE_ADD_TOP));
}

TEST_F(TreeTest, MarkingAndUnmarkingBranches) {
    enum Action { Mark, MarkAlone, Unmark, UnmarkAtRootImage };
    struct Step {
        Action action;
        char node;
    };
    struct Case {
        std::vector<Step> steps;
        std::string marked; // nodes marked afterwards, in R, G, A, B order
    };
    // Each case starts from R with G below it, and A and B below G. Marking A and B marks all
    // four; unmarking A then leaves G marked because of B, and R because of G, which reads RGB. In
    // the last case A and G lose their marks, but R shows the stop image and keeps its own.
    const Case cases[] = {
        {{{Mark, 'A'}}, "RGA"},
        {{{MarkAlone, 'A'}}, "A"},
        // The upward walk stops at the first ancestor already marked.
        {{{MarkAlone, 'G'}, {Mark, 'A'}}, "GA"},
        // An ancestor stays marked while another child is marked.
        {{{Mark, 'A'}, {Mark, 'B'}, {Unmark, 'A'}}, "RGB"},
        {{{Mark, 'A'}, {Mark, 'B'}, {Unmark, 'A'}, {Unmark, 'B'}}, ""},
        // The walk stops at the ancestor showing the stop image.
        {{{Mark, 'A'}, {UnmarkAtRootImage, 'A'}}, "R"},
    };
    for (const Case& c : cases) {
        tree.DeleteAllNodes(FALSE);
        std::map<char, CTreeNodeInfo*> nodes;
        // R and G get images of their own, so that a stop image can name R alone. A and B take the
        // default of Add.
        nodes['R'] = Add("R", nullptr, TREE_ADD_TOP, {kTreeImageSystemRoot, kTreeImageUnmarked});
        nodes['G'] = Add("G", nodes['R'], TREE_ADD_CHILD, {kTreeImageGroup, kTreeImageUnmarked});
        nodes['A'] = Add("A", nodes['G'], TREE_ADD_CHILD);
        nodes['B'] = Add("B", nodes['G'], TREE_ADD_CHILD);
        for (const Step& step : c.steps) {
            CTreeNodeInfo* node = nodes[step.node];
            switch (step.action) {
            case Mark:
                EXPECT_TRUE(tree.MarkBranch(node, TRUE));
                break;
            case MarkAlone:
                EXPECT_TRUE(tree.MarkBranch(node, FALSE));
                break;
            case Unmark:
                // 99 lies outside the image table, so no node shows it and no image stops the walk
                // up.
                EXPECT_TRUE(tree.UnmarkBranch(node, TRUE, 99));
                break;
            case UnmarkAtRootImage:
                EXPECT_TRUE(tree.UnmarkBranch(node, TRUE, kTreeImageSystemRoot));
                break;
            }
        }
        std::string marked;
        // A fixed order of names, so the result does not depend on the order in which the steps
        // marked the nodes.
        for (char name : std::string("RGAB"))
            if (nodes[name]->m_wFlags & NODE_MARKED)
                marked += name;
        EXPECT_EQ(marked, c.marked) << "case ending in " << c.steps.back().node;
    }
    CTreeNodeInfo outside;
    EXPECT_FALSE(tree.MarkBranch(&outside, TRUE)) << "a node outside the tree";
}

TEST_F(TreeTest, OpeningByDoubleClickAsksTheParentFirst) {
    enum Shape { Leaf, ClosedBranch, OpenBranch };
    struct Case {
        const char* name;
        Shape shape;
        std::map<UINT, LRESULT> answers;
        std::vector<UINT> messages;
        bool expanded;
    };
    // Answer 1 to WM_TREE_DBLCLICK means the parent has dealt with it, and the node stays as it
    // is. Otherwise an open node closes, and a closed one asks with WM_TREE_BEFOREEXPAND before it
    // opens. The leaf also asks for its children; as this parent adds none, it stays closed.
    const Case cases[] = {
        {"leaf", Leaf, {}, {WM_TREE_DBLCLICK, WM_TREE_BEFOREEXPAND, WM_TREE_LOADCHILDREN}, false},
        {"handled", ClosedBranch, {{WM_TREE_DBLCLICK, 1}}, {WM_TREE_DBLCLICK}, false},
        {"handled open", OpenBranch, {{WM_TREE_DBLCLICK, 1}}, {WM_TREE_DBLCLICK}, true},
        {"closed", ClosedBranch, {}, {WM_TREE_DBLCLICK, WM_TREE_BEFOREEXPAND}, true},
        {"vetoed",
         ClosedBranch,
         {{WM_TREE_BEFOREEXPAND, 1}},
         {WM_TREE_DBLCLICK, WM_TREE_BEFOREEXPAND},
         false},
        {"open", OpenBranch, {}, {WM_TREE_DBLCLICK, WM_TREE_COLLAPSED}, false},
    };
    for (const Case& c : cases) {
        tree.DeleteAllNodes(FALSE);
        CTreeNodeInfo* other = Add("other", nullptr, TREE_ADD_TOP);
        CTreeNodeInfo* node = Add("node", nullptr, TREE_ADD_TOP);
        if (c.shape != Leaf)
            Add("child", node, TREE_ADD_CHILD);
        if (c.shape == OpenBranch)
            tree.ExpandItem(node->GetItem(), TRUE);
        // The selection starts elsewhere, so the double click also has to move it, and that must
        // add no message to the expected ones.
        tree.SelectNode(other);
        // DeleteAllNodes has just announced the nodes of the previous case, so the list is emptied
        // only after the new tree is built.
        parent.received.clear();
        parent.answers = c.answers;
        ASSERT_TRUE(ui::ClickTreeItem(tree, node->GetItem(), ui::TreeClick::Double)) << c.name;
        EXPECT_EQ(parent.Messages(), c.messages) << c.name;
        for (const auto& received : parent.received)
            EXPECT_EQ(received.node, node) << c.name;
        EXPECT_EQ(tree.IsItemExpanded(node->GetItem()) != FALSE, c.expanded) << c.name;
    }
}

TEST_F(TreeTest, ClicksReachTheParentWithTheRecord) {
    Add("first", nullptr, TREE_ADD_TOP);
    CTreeNodeInfo* node = Add("second", nullptr, TREE_ADD_TOP);
    ASSERT_TRUE(ui::ClickTreeItem(tree, node->GetItem(), ui::TreeClick::Left));
    ASSERT_TRUE(ui::ClickTreeItem(tree, node->GetItem(), ui::TreeClick::Right));
    // An exact count: a right click sends WM_TREE_RCLICK and no WM_TREE_CLICKED besides. ASSERT,
    // because the entries are indexed next.
    ASSERT_EQ(parent.received.size(), 2u);
    EXPECT_EQ(parent.received[0].message, WM_TREE_CLICKED);
    EXPECT_EQ(parent.received.back().message, WM_TREE_RCLICK);
    for (const auto& received : parent.received)
        EXPECT_EQ(received.node, node);
}

TEST_F(TreeTest, SignAndDeleteKeys) {
    struct Case {
        const char* name;
        bool open;
        bool select;
        int key; // a character, or VK_DELETE
        LRESULT answer;
        std::vector<UINT> messages;
        bool expandedAfter;
    };
    // Plus on a leaf goes straight to WM_TREE_LOADCHILDREN, without the WM_TREE_BEFOREEXPAND that
    // a double click sends first. Delete without a selection sends nothing, although the parent
    // would answer 1.
    const Case cases[] = {
        {"plus on closed leaf", false, true, '+', 0, {WM_TREE_LOADCHILDREN}, false},
        {"minus on closed", false, true, '-', 0, {}, false},
        {"minus on open", true, true, '-', 0, {WM_TREE_COLLAPSED}, false},
        {"delete without selection", false, false, VK_DELETE, 1, {}, false},
        {"delete refused", false, true, VK_DELETE, 0, {WM_TREE_DELETEKEY}, false},
        {"delete accepted", false, true, VK_DELETE, 1, {WM_TREE_DELETEKEY}, false},
    };
    for (const Case& c : cases) {
        tree.DeleteAllNodes(FALSE);
        CTreeNodeInfo* node = Add("node", nullptr, TREE_ADD_TOP);
        if (c.open) {
            Add("child", node, TREE_ADD_CHILD);
            tree.ExpandItem(node->GetItem(), TRUE);
        }
        if (c.select)
            tree.SelectNode(node);
        parent.received.clear();
        parent.answers = {{WM_TREE_DELETEKEY, c.answer}};
        // VK_DELETE has the same value as the character '.', so it is sent as a key message and
        // not through the helper that presses the sign characters.
        if (c.key == VK_DELETE)
            tree.SendMessage(WM_KEYDOWN, VK_DELETE, 0);
        else
            ui::PressKey(tree, c.key);
        EXPECT_EQ(parent.Messages(), c.messages) << c.name;
        // The record is read here even after an accepted delete. The key only asks the parent: no
        // WM_TREE_NODEDELETED is expected, and the node must still be there.
        EXPECT_EQ(tree.IsItemExpanded(node->GetItem()) != FALSE, c.expandedAfter) << c.name;
    }
}

TEST_F(TreeTest, KeysAndTheExpandSignOpenAndCloseEnterActsAsDoubleClick) {
    enum class Press { Right, Left, Enter, ExpandSign };
    struct Case {
        const char* name;
        bool open;
        bool withChild; // else the node's children are not loaded yet
        Press press;
        LRESULT doubleClickAnswer;
        std::vector<UINT> messages;
        bool expandedAfter;
    };
    const Case cases[] = {
        {"Right on a closed node opens it", false, true, Press::Right, 0, {WM_TREE_BEFOREEXPAND}, true},
        {"Right on a node not loaded loads it",
         false,
         false,
         Press::Right,
         0,
         {WM_TREE_BEFOREEXPAND, WM_TREE_LOADCHILDREN},
         false},
        {"Right on an open node moves on", true, true, Press::Right, 0, {}, true},
        {"Left on an open node closes it", true, true, Press::Left, 0, {WM_TREE_COLLAPSED}, false},
        {"Left on a closed node moves on", false, true, Press::Left, 0, {}, false},
        {"Enter is a double click the parent may take",
         false,
         true,
         Press::Enter,
         1,
         {WM_TREE_DBLCLICK},
         false},
        {"Enter the parent leaves opens",
         false,
         true,
         Press::Enter,
         0,
         {WM_TREE_DBLCLICK, WM_TREE_BEFOREEXPAND},
         true},
        {"the expand sign opens", false, true, Press::ExpandSign, 1, {WM_TREE_BEFOREEXPAND}, true},
        {"the expand sign of a node not loaded loads it",
         false,
         false,
         Press::ExpandSign,
         1,
         {WM_TREE_BEFOREEXPAND, WM_TREE_LOADCHILDREN},
         false},
        {"the expand sign closes", true, true, Press::ExpandSign, 1, {WM_TREE_COLLAPSED}, false},
    };
    for (const Case& c : cases) {
        tree.DeleteAllNodes(FALSE);
        CTreeNodeInfo* node = Add("node", nullptr, TREE_ADD_TOP);
        if (c.withChild)
            Add("child", node, TREE_ADD_CHILD);
        else
            tree.SetItemHasChildren(node->GetItem(), TRUE);
        if (c.open)
            tree.ExpandItem(node->GetItem(), TRUE);
        tree.SelectNode(node);
        parent.received.clear();
        // The cases for the expand sign answer 1 on purpose: if the sign were treated as a double
        // click, that answer would keep the node from opening or closing.
        parent.answers = {{WM_TREE_DBLCLICK, c.doubleClickAnswer}};
        switch (c.press) {
        case Press::Right:
            ui::PressMovingKey(tree, VK_RIGHT);
            break;
        case Press::Left:
            ui::PressMovingKey(tree, VK_LEFT);
            break;
        case Press::Enter:
            ui::PressKey(tree, VK_RETURN);
            break;
        case Press::ExpandSign:
            ASSERT_TRUE(ui::ClickTreeItem(tree, node->GetItem(), ui::TreeClick::ExpandSign));
            break;
        }
        EXPECT_EQ(parent.Messages(), c.messages) << c.name;
        EXPECT_EQ(tree.IsItemExpanded(node->GetItem()) != FALSE, c.expandedAfter) << c.name;
    }
}

TEST_F(TreeTest, ExpandAllLoadsNodesWithoutChildren) {
    CTreeNodeInfo* root = Add("R", nullptr, TREE_ADD_TOP);
    CTreeNodeInfo* group = Add("G", root, TREE_ADD_CHILD);
    CTreeNodeInfo* leaf = Add("L", group, TREE_ADD_CHILD);
    EXPECT_TRUE(tree.ExpandAll(nullptr));
    EXPECT_TRUE(tree.IsItemExpanded(root->GetItem()));
    EXPECT_TRUE(tree.IsItemExpanded(group->GetItem()));
    // R and G have children and open without any message; only L, which has none, makes the tree
    // ask for children.
    ASSERT_EQ(parent.received.size(), 1u);
    EXPECT_EQ(parent.received[0].message, WM_TREE_LOADCHILDREN);
    EXPECT_EQ(parent.received[0].node, leaf);
    EXPECT_TRUE(tree.CollapseChildren(0));
    EXPECT_FALSE(tree.IsItemExpanded(group->GetItem()));
}

TEST_F(TreeTest, DeletingNodesTellsTheParentUnlessQuiet) {
    CTreeNodeInfo* root = Add("R", nullptr, TREE_ADD_TOP);
    Add("A", root, TREE_ADD_CHILD);
    CTreeNodeInfo* b = Add("B", root, TREE_ADD_CHILD);
    CTreeNodeInfo* underB = Add("C", b, TREE_ADD_CHILD);
    // Taken before the removal, because the record that holds the handle is deleted along with B.
    HTREEITEM underBItem = underB->GetItem();
    tree.RemoveNode(b);
    // The branch goes with its records, the deepest first; none stays behind under a deleted item.
    ASSERT_EQ(parent.Messages(), (std::vector<UINT>{WM_TREE_NODEDELETED, WM_TREE_NODEDELETED}));
    EXPECT_EQ(parent.received[0].node, underB);
    EXPECT_EQ(parent.received[1].node, b);
    EXPECT_EQ(tree.NodeFromHandle(underBItem), nullptr);
    EXPECT_EQ(Dump(), "R(A)");
    parent.received.clear();
    tree.DeleteAllNodes(FALSE);
    // One message each for R and A, the nodes that are left.
    EXPECT_EQ(parent.Messages(), (std::vector<UINT>{WM_TREE_NODEDELETED, WM_TREE_NODEDELETED}));
    EXPECT_EQ(tree.GetCount(), 0u);

    parent.received.clear();
    {
        // Has the same parent and id as the fixture's tree, so a message from its destructor would
        // be recorded like any other. An empty list therefore means that none was sent.
        CTree scoped;
        ASSERT_TRUE(scoped.Create(&parent, kTreeId, 0, 9));
        auto* node = new CTreeNodeInfo;
        ASSERT_TRUE(scoped.AddNode(node, nullptr, TREE_ADD_TOP));
    }
    EXPECT_TRUE(parent.received.empty()) << "the destructor deletes the records quietly";
}

TEST_F(TreeTest, ScreenshotOfASmallTree) {
    parent.MoveWindow(0, 0, 300, 220);
    // The same size as the parent, so the tree fills the picture.
    tree.MoveWindow(0, 0, 300, 220);
    CTreeNodeInfo* root = Add("SYS1", nullptr, TREE_ADD_TOP, {kTreeImageSystemRoot, kTreeImageUnmarked});
    CTreeNodeInfo* maps = Add("Maps", root, TREE_ADD_CHILD, {kTreeImageGroup, kTreeImageUnmarked});
    CTreeNodeInfo* first = Add("ORDERS-IN\t", maps, TREE_ADD_CHILD, {7, kTreeImageUnmarked});
    Add("INVOIC-OUT\t", maps, TREE_ADD_CHILD, {7, kTreeImageUnmarked});
    CTreeNodeInfo* queries = Add("Queries", root, TREE_ADD_CHILD, {kTreeImageGroup, kTreeImageUnmarked});
    Add("All", queries, TREE_ADD_CHILD, {kTreeImageQuery, kTreeImageUnmarked});
    // Marks ORDERS-IN and, through TRUE, Maps and SYS1 above it, so the picture holds marked and
    // unmarked nodes side by side.
    EXPECT_TRUE(tree.MarkBranch(first, TRUE));
    EXPECT_TRUE(tree.SetNodeEmphasis(queries, TRUE));
    EXPECT_TRUE(tree.ExpandAll(nullptr));
    tree.SelectNode(first);
    EXPECT_FALSE(guitest::Screenshot(parent, "tree_small").empty());
}
} // namespace

namespace {
// Columns of a node with tab stops start at the stops (in dialog units of the tree font), for
// the text the node was added with and for a text set later; a node without stops shows its columns one
// blank apart (the widget's own tab stops would push the names out of sight).
TEST_F(TreeTest, TabSeparatedTextShowsInColumnsAtTheNodesStops) {
    // The text begins with a tab, so 010 belongs to stop 0, M to 35 and N1 Loop to 55; -1 ends the
    // list. Static, because the record is deleted only after the test body has returned.
    static const int kStops[] = {0, 35, 55, -1};
    auto* loop = new CTreeNodeInfo;
    loop->m_strText = "\t010\tM\tN1 Loop";
    loop->m_pNumbers = kStops;
    ASSERT_TRUE(tree.AddNode(loop, nullptr, TREE_ADD_TOP));
    // Has no stops, and must not take those of its parent either: its columns stand one blank
    // apart.
    CTreeNodeInfo* plain = Add("\t020\tO\tREF", loop, TREE_ADD_CHILD);

    // The tree's own font, so the positions worked out here are measured with the same widths as
    // the text in the view.
    const CFont font = tree.GetFont();
    const auto width = [&font](const std::string& text) { return int(font.GetTextExtent(text).cx); };
    const int average = TreeFontMeasures(width).averageCharWidth;
    const int blank = width(" ");
    // The pixel where the column that starts with `column` begins in the shown text.
    const auto columnStart = [&](CTreeNodeInfo* node, const std::string& column) {
        const std::string shown = tree.GetItemText(node->GetItem());
        const std::size_t at = shown.find(column);
        EXPECT_NE(at, std::string::npos) << shown;
        // If the column is missing, substr gives the whole text, so the failure is reported
        // without an exception.
        return width(shown.substr(0, at));
    };
    const auto expectAtStop = [&](CTreeNodeInfo* node, const std::string& column, int stop) {
        const int start = columnStart(node, column);
        // A stop counts quarters of the average character width, and adding 2 rounds to the
        // nearest pixel: with an average of 6, stop 35 is 212 / 4, so 53. Columns are moved by
        // whole blanks, so one may start past its stop, but by less than a blank.
        const int pixels = (stop * average + 2) / 4;
        EXPECT_GE(start, pixels) << column;
        EXPECT_LT(start, pixels + blank) << column;
    };
    EXPECT_EQ(tree.GetItemText(loop->GetItem()).substr(0, 3), "010");
    expectAtStop(loop, "M", 35);
    expectAtStop(loop, "N1 Loop", 55);
    // Only the shown text is laid out with blanks. The record keeps its tabs, from which a later
    // layout can start again.
    EXPECT_EQ(loop->m_strText, "\t010\tM\tN1 Loop");

    ASSERT_TRUE(tree.SetNodeText(loop, "\t010\tM\tN1 Loop Repeated: Qualified by Occurrence # 2"));
    expectAtStop(loop, "N1 Loop Repeated", 55);
    EXPECT_EQ(loop->m_strText, "\t010\tM\tN1 Loop Repeated: Qualified by Occurrence # 2");

    // The leading tab leaves no blank at the front, and each tab between columns becomes one
    // blank.
    EXPECT_EQ(tree.GetItemText(plain->GetItem()), "020 O REF");
    ASSERT_TRUE(tree.SetNodeText(plain, "\t020\tO\tREF [Reference]"));
    EXPECT_EQ(tree.GetItemText(plain->GetItem()), "020 O REF [Reference]");
    EXPECT_EQ(plain->m_strText, "\t020\tO\tREF [Reference]");
}
} // namespace
