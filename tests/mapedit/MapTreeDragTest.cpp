// Dragging nodes inside the command tree, without a database: onto which nodes each kind of dragged node
// may be dropped, whether it lands after the node or inside it, and how fast the tree scrolls near an edge.
#include "mapedit/MapTreeDrag.h"
#include "editor/DocDefAutoScroll.h"
#include "tests/mapedit/MapRowsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace maptreedrag;

// Builds a small tree in memory for each test. Every node below the root comes from Add or from
// Record, which calls Add, so ids stay unique and children keep the order in which a test creates
// them.
class MapTreeDragTest : public MapRowsTest {
protected:
    void SetUp() override {
        MapRowsTest::SetUp();
        // The second argument is the parent's id, as in Add. No node here has the id -1: the root
        // is 0 and Add counts up from 1.
        m_root = Node(NodeRow(0, -1, 0, "R", ""));
    }

    // Appends the node as the last child of its parent, so the order of the calls decides which
    // sibling follows which. The checks are EXPECT and not ASSERT because a function that returns
    // a value cannot use ASSERT.
    CMapNode* Add(CMapNode* parent, const char* type, const char* subType, CMapItem* item = nullptr) {
        ++m_id;
        CMapNode* node = Node(NodeRow(m_id, parent->GetUniqueId(), m_id * 10, type, subType));
        if (item != nullptr) {
            EXPECT_TRUE(node->BindItem(item));
        }
        EXPECT_TRUE(parent->InsertChild(node, parent->GetChildCount()));
        return node;
    }
    CMapNode* Record(CMapNode* parent, bool repeating) {
        // The arguments are evaluated before Add increments m_id, so m_id + 1 is the id the node
        // is about to get. For the first record of a test m_id is 0, and item and node both get 1.
        return Add(parent, "M", "R", Item(m_id + 1, 0, 4, 1, "R REC", repeating));
    }

    CMapNode* m_root = nullptr;
    // Last id handed out. GoogleTest makes a new fixture object for each test, so numbering
    // restarts every time.
    int m_id = 0;
};

// Checks AllowsDrop for every pairing of 17 targets with 8 dragged nodes. Nothing is moved, so one
// tree serves all pairs.
TEST_F(MapTreeDragTest, EachKindOfNodeGoesOnlyWhereItsRuleAllows) {
    // What may be dragged: comments, groups and commands of every kind but the Default qualification.
    CMapNode* home = Record(m_root, false);
    CMapNode* command = Add(home, "C", "");
    // The sequence from here to the second EndIf matters: the table expects different answers for
    // an If or ElseIf depending on the sibling after it. A node added in between would change what
    // those rows test.
    CMapNode* ifNode = Add(home, "C", "C");
    CMapNode* elseIf = Add(home, "C", "D");
    CMapNode* endIf = Add(home, "C", "F");
    CMapNode* ifBeforeElse = Add(home, "C", "C");
    Add(home, "C", "E");
    Add(home, "C", "F");
    CMapNode* group = Add(home, "C", "G");
    CMapNode* comment = Add(m_root, "T", "");
    CMapNode* notes = Add(m_root, "T", "G");
    // Same type and subtype as the comment under the root; only the parent differs, and with it
    // the expected answer for commands.
    CMapNode* noteInGroup = Add(notes, "T", "");
    CMapNode* repeating = Record(m_root, true);
    CMapNode* qualified = Record(m_root, true);
    CMapNode* qualify = Add(qualified, "C", "Q");
    CMapNode* multi = Add(qualified, "C", "O");
    CMapNode* single = Record(m_root, false);
    CMapNode* undefined = Add(m_root, "S", "Z");
    // An ordinary command whose own kind would accept drops. Its row shows that the undefined
    // parent alone rules them out.
    CMapNode* underUndefined = Add(undefined, "C", "");

    // The dragged nodes live apart from the targets, as a node of the same tree elsewhere would.
    CMapNode* away = Record(m_root, false);
    CMapNode* dComment = Add(away, "T", "");
    CMapNode* dNotes = Add(away, "T", "G");
    CMapNode* dCommand = Add(away, "C", "");
    CMapNode* dGroup = Add(away, "C", "G");
    CMapNode* dIf = Add(away, "C", "C");
    CMapNode* dElseIf = Add(away, "C", "D");
    CMapNode* dElse = Add(away, "C", "E");
    CMapNode* awayQualified = Record(m_root, true);
    CMapNode* dQualify = Add(awayQualified, "C", "Q");

    struct Case {
        const char* what;
        CMapNode* target;
        // comment, comment group, command, command group, If, ElseIf, Else, Qualify
        const char* allowed;
    };
    const Case cases[] = {
        {"root: anything but Qualify, ElseIf and Else", m_root, "YYYYYNNN"},
        {"comment outside a comment: comments and plain commands", comment, "YYYYYNNN"},
        {"comment group", notes, "YYYYYNNN"},
        {"comment inside a comment group: comments only", noteInGroup, "YYNNNNNN"},
        {"Default qualification: as the root", multi, "YYYYYNNN"},
        {"repeating element: a Qualify too", repeating, "YYYYYNNY"},
        {"single element: no Qualify", single, "YYYYYNNN"},
        {"qualified element: only a Qualify", qualified, "NNNNNNNY"},
        {"element no longer defined: nothing", undefined, "NNNNNNNN"},
        {"command below an undefined element: nothing", underUndefined, "NNNNNNNN"},
        {"plain command", command, "YYYYYNNN"},
        {"If followed by an ElseIf: ElseIf, no Else", ifNode, "YYYYYYNN"},
        {"ElseIf followed by an EndIf: ElseIf and Else", elseIf, "YYYYYYYN"},
        {"If followed by an Else: no Else", ifBeforeElse, "YYYYYYNN"},
        {"EndIf", endIf, "YYYYYNNN"},
        {"command group", group, "YYYYYNNN"},
        {"Qualify: another Qualify", qualify, "YYYYYNNY"},
    };
    // The order must match the letters of Case::allowed, and each string needs eight of them. In
    // the If row "YYYYYYNN", index 5 lets dElseIf in and index 6 refuses dElse.
    CMapNode* dragged[] = {dComment, dNotes, dCommand, dGroup, dIf, dElseIf, dElse, dQualify};
    for (const Case& c : cases)
        for (std::size_t i = 0; i < std::size(dragged); ++i)
            EXPECT_EQ(AllowsDrop(*c.target, *dragged[i]), c.allowed[i] == 'Y') << c.what << ", dragged " << i;
}

// By kind alone the first test's table would allow each refused pair here, so the refusals come
// from ancestry. The command sits two levels below the group, so checking only the direct parent
// would not be enough.
TEST_F(MapTreeDragTest, ANodeNeverGoesOntoItselfOrIntoItsOwnSubtree) {
    CMapNode* record = Record(m_root, false);
    CMapNode* group = Add(record, "C", "G");
    CMapNode* inner = Add(group, "C", "G");
    CMapNode* command = Add(inner, "C", "");
    CMapNode* notes = Add(m_root, "T", "G");
    EXPECT_FALSE(AllowsDrop(*group, *group));
    EXPECT_FALSE(AllowsDrop(*inner, *group));
    EXPECT_FALSE(AllowsDrop(*command, *group));
    EXPECT_FALSE(AllowsDrop(*notes, *notes));
    EXPECT_TRUE(AllowsDrop(*group, *command)) << "a node may still go up into its ancestors";
}

// Checks GoesAfter on its own, without asking AllowsDrop first. Some pairs are therefore ones the
// first test refuses, such as a command on a qualified element, which is still expected to go
// inside.
TEST_F(MapTreeDragTest, ADroppedNodeGoesAfterLeavesAndInsideContainers) {
    CMapNode* record = Record(m_root, true);
    CMapNode* qualify = Add(record, "C", "Q");
    CMapNode* command = Add(qualify, "C", "");
    CMapNode* ifNode = Add(qualify, "C", "C");
    CMapNode* elseIf = Add(qualify, "C", "D");
    CMapNode* elseNode = Add(qualify, "C", "E");
    CMapNode* endIf = Add(qualify, "C", "F");
    CMapNode* group = Add(qualify, "C", "G");
    CMapNode* comment = Add(m_root, "T", "");
    CMapNode* notes = Add(m_root, "T", "G");
    CMapNode* multi = Add(Record(m_root, true), "C", "O");
    CMapNode* away = Record(m_root, true);
    CMapNode* dComment = Add(away, "T", "");
    CMapNode* dCommand = Add(away, "C", "");
    CMapNode* dElseIf = Add(away, "C", "D");
    CMapNode* dElse = Add(away, "C", "E");
    CMapNode* dQualify = Add(away, "C", "Q");

    struct Case {
        const char* what;
        CMapNode* target;
        // comment, command, ElseIf, Else, Qualify: A after, I inside, - not asked
        const char* placement;
    };
    const Case cases[] = {
        {"root", m_root, "II---"},
        {"element", record, "II--I"},
        {"Qualify", qualify, "IIAAA"},
        {"Default qualification", multi, "II---"},
        {"plain command", command, "AAAA-"},
        {"If", ifNode, "IIAA-"},
        {"ElseIf", elseIf, "IIAA-"},
        {"Else", elseNode, "II---"},
        {"EndIf", endIf, "AA---"},
        {"command group", group, "II---"},
        {"comment", comment, "AA---"},
        {"comment group: comments inside, commands after", notes, "IA---"},
    };
    // Same order as the letters of Case::placement. For the comment group, "IA---" expects false
    // for dComment, true for dCommand, and skips the other three.
    CMapNode* dragged[] = {dComment, dCommand, dElseIf, dElse, dQualify};
    for (const Case& c : cases)
        for (std::size_t i = 0; i < std::size(dragged); ++i)
            if (c.placement[i] != '-') {
                EXPECT_EQ(GoesAfter(*c.target, *dragged[i]), c.placement[i] == 'A')
                    << c.what << ", dragged " << i;
            }
}

// Both functions take only a number, so no tree is needed. A smaller result means faster
// scrolling, with 1 for every tick.
TEST(MapDragScrollPacing, TheFurtherIntoTheEdgeTheFasterTheScroll) {
    // The tree counts the depth from the band's inner side; the variable lists from the edge itself.
    struct Case {
        int depth;
        int every;
    };
    // Depths 15 and 30 both give 1, which pins the lower limit: going deeper must not push the
    // result below one.
    for (const Case c : {Case{0, 6}, Case{1, 6}, Case{3, 5}, Case{10, 3}, Case{15, 1}, Case{30, 1}})
        EXPECT_EQ(ScrollEvery(c.depth), c.every) << "tree depth " << c.depth;
    // In the lists every tick from 5 pixels past the edge on, so also at the 8 pixels of the rule of thumb.
    for (const Case c : {Case{-10, 6}, Case{-1, 3}, Case{0, 3}, Case{5, 1}, Case{8, 1}})
        EXPECT_EQ(AutoScrollDivisor(c.depth), c.every) << "list depth " << c.depth;
}

} // namespace
