// Map nodes over rows in memory: the kind and image tables, the text of groups, the renumbering before a
// save, marking a subtree deleted, and binding an item without touching an unchanged row.
#include "mapedit/MapNodeKind.h"
#include "tests/mapedit/MapRowsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace mapfield;

// The same subtype means different kinds under different types: X is a DTD element under M, a
// command under C, the root under R and nothing under U. Under M, both Z and an empty subtype fall
// to the structure.
TEST(MapNodeKind, TypeIsTestedBeforeSubTypeAndTheCatchAllComesLast) {
    struct Case {
        const char* type;
        const char* subType;
        MapNodeKind kind;
    };
    for (const Case& c :
         {Case{"R", "X", mnkRoot}, Case{"M", "T", mnkTable}, Case{"M", "X", mnkDtdElement},
          Case{"M", "Z", mnkStructure}, Case{"M", "", mnkStructure}, Case{"S", "P", mnkSimpleElement},
          Case{"S", "Z", mnkField}, Case{"T", "G", mnkCommentGroup}, Case{"T", "C", mnkComment},
          Case{"C", "G", mnkCommandGroup}, Case{"C", "Q", mnkQualify}, Case{"C", "O", mnkMultiOccurrence},
          Case{"C", "D", mnkIfChain}, Case{"C", "F", mnkIfChain}, Case{"C", "X", mnkCommand},
          Case{"U", "X", mnkNone}, Case{"", "", mnkNone}})
        EXPECT_EQ(NodeKindOf(c.type, c.subType), c.kind) << c.type << "/" << c.subType;
}

TEST(MapNodeKind, ElementKindsGiveTheirCodesAndOthersNone) {
    std::string type;
    std::string subType;
    EXPECT_TRUE(ItemKindCodes(6, type, subType));
    EXPECT_EQ(type + subType, "SZ");
    EXPECT_TRUE(ItemKindCodes(19, type, subType));
    EXPECT_EQ(type + subType, "MB");
    // The strings still hold M and B from the call before, so the empty result shows that a
    // refused kind clears them.
    EXPECT_FALSE(ItemKindCodes(1, type, subType));
    EXPECT_EQ(type + subType, "");
}

class MapNodeTest : public MapRowsTest {};

TEST_F(MapNodeTest, ImagesFollowKindErrorCountAndRepetition) {
    // A table looks the same whether it repeats or not.
    struct Case {
        int itemKind;
        const char* type;
        const char* subType;
        bool bound;
        bool repeating;
        bool counted;
        int image;
    };
    // A table gives 20 when bound, 21 once its count is raised and 22 without an item. The field
    // of kind 6 stays unbound, so its 4 is the image without an item even though it is counted.
    for (const Case& c : {Case{2, "M", "T", true, false, false, 20}, Case{2, "M", "T", true, true, false, 20},
                          Case{2, "M", "T", true, true, true, 21}, Case{2, "M", "T", false, false, false, 22},
                          Case{3, "M", "L", true, true, true, 18}, Case{4, "M", "R", true, false, true, 11},
                          Case{14, "M", "X", true, true, false, 7}, Case{6, "S", "Z", false, true, true, 4},
                          Case{17, "S", "P", true, true, true, 3}}) {
        CMapNode* node = Node(NodeRow(1, 0, 10, c.type, c.subType));
        if (c.bound)
            ASSERT_TRUE(node->BindItem(Item(1, 0, c.itemKind, 1, "E", c.repeating)));
        if (c.counted)
            node->IncrementCommandCount();
        EXPECT_EQ(node->GetImageIndex(), c.image) << c.itemKind << " " << c.bound << c.repeating << c.counted;
    }
}

TEST_F(MapNodeTest, RootCommandAndCommentImagesShowErrorsBelow) {
    CMapNode* root = Node(NodeRow(0, -1, 0, "R", ""));
    EXPECT_EQ(root->GetImageIndex(), 23);
    CMapNode* ifNode = Node(NodeRow(1, 0, 10, "C", "C"));
    ASSERT_TRUE(root->InsertChild(ifNode, 0));
    // The node is linked before its count is raised, so the count can travel up: the root, never
    // incremented itself, reports 1 and moves from image 23 to 24.
    ifNode->IncrementCommandCount();
    EXPECT_EQ(root->GetCommandCount(), 1);
    EXPECT_EQ(root->GetImageIndex(), 24);
    EXPECT_EQ(ifNode->GetImageIndex(), 31);
    // An undefined element below makes every ancestor show the error.
    CMapNode* undefined = Node(NodeRow(2, 1, 10, "S", "Z"));
    // No item is bound to this field, which is what makes it undefined. The images above it move
    // on by one: 31 to 32 for the command node, 24 to 25 for the root.
    ASSERT_TRUE(ifNode->InsertChild(undefined, 0));
    EXPECT_EQ(ifNode->GetImageIndex(), 32);
    EXPECT_EQ(root->GetImageIndex(), 25);
    struct Case {
        const char* type;
        const char* subType;
        int image;
    };
    for (const Case& c : {Case{"C", "G", 29}, Case{"C", "Q", 33}, Case{"C", "O", 35}, Case{"C", "A", 27},
                          Case{"T", "G", 38}, Case{"T", "A", 37}, Case{"U", "A", 26}})
        EXPECT_EQ(Node(NodeRow(9, 0, 10, c.type, c.subType))->GetImageIndex(), c.image)
            << c.type << c.subType;
    CMapNode* refused = Node(NodeRow(9, 0, 10, "C", "A"));
    // A C/A node gives 27 in the table above; an error text of its own moves it to 28 without any
    // child.
    refused->SetError("Syntax error");
    EXPECT_EQ(refused->GetImageIndex(), 28);
}

TEST_F(MapNodeTest, AGroupKeepsItsTextInComments) {
    CEDIObRow* row = NodeRow(3, 0, 10, "T", "G");
    ASSERT_TRUE(WriteRowText(row, nodeComments, "Header notes", FALSE));
    // Cleared here so that the modified flag checked below can come from SetText alone.
    row->ClearModified();
    CMapNode* group = Node(row);
    EXPECT_EQ(group->GetText(), "Header notes");
    group->SetText("Trailer notes");
    EXPECT_EQ(RowText(row, nodeComments), "Trailer notes");
    EXPECT_TRUE(row->IsModified());
    // A plain comment's text lives in its command rows, not in COMMENTS.
    CEDIObRow* commentRow = NodeRow(4, 0, 20, "T", "C");
    CMapNode* comment = Node(commentRow);
    comment->SetText("just shown");
    EXPECT_EQ(RowText(commentRow, nodeComments), "");
    // The rows go in with the numbers 20, 10 and 15 and are joined by number, not by insertion: 10
    // and 20 give "one,two", and 15, marked deleted, is left out.
    ASSERT_TRUE(comment->InsertCommandSorted(CommandRow(1, 4, 20, "two")));
    ASSERT_TRUE(comment->InsertCommandSorted(CommandRow(2, 4, 10, "one,")));
    CEDIObRow* gone = CommandRow(3, 4, 15, "gone,");
    gone->MarkDeleted(TRUE, FALSE);
    ASSERT_TRUE(comment->InsertCommandSorted(gone));
    std::string joined;
    ASSERT_TRUE(comment->GetJoinedComment(joined));
    EXPECT_EQ(joined, "one,two");
}

TEST_F(MapNodeTest, RenumberKeepsIncreasingNumbersAndStepsByTheNodesState) {
    CMapNode* stored = Node(NodeRow(1, 0, 10, "M", "R"));
    // With the command node put in at index 1 the children read 10, 0, 10, 5. A number above its
    // predecessor stays, another takes the predecessor plus ten: 0 becomes 20, the second 10
    // becomes 30 and 5 becomes 40.
    for (int seqNo : {10, 10, 5})
        ASSERT_TRUE(
            stored->InsertChild(Node(NodeRow(10 + seqNo, 1, seqNo, "S", "Z")), stored->GetChildCount()));
    CMapNode* command = Node(NodeRow(30, 1, 0, "C", "A"));
    ASSERT_TRUE(stored->InsertChild(command, 1));
    // Both command rows start at -1, so the result shows the step: the stored node gives -1 + 10 =
    // 9, the new one, built with false, -1 + 1000 = 999.
    CEDIObRow* firstRow = CommandRow(1, 30, -1, "A = 1");
    ASSERT_TRUE(command->InsertCommandRow(firstRow, -1));
    CMapNode* fresh = Node(NodeRow(40, 0, 0, "C", "A", false));
    CEDIObRow* freshRow = CommandRow(2, 40, -1, "B = 2", false);
    ASSERT_TRUE(fresh->InsertCommandRow(freshRow, -1));
    ClearModified();

    ASSERT_TRUE(stored->Renumber());
    ASSERT_TRUE(fresh->Renumber());
    std::vector<int> seqNos;
    for (int i = 0; i < stored->GetChildCount(); ++i)
        seqNos.push_back(stored->GetChild(i)->GetSeqNo());
    EXPECT_EQ(seqNos, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(RowInteger(firstRow, cmdSeqNo), 9);
    EXPECT_EQ(RowInteger(freshRow, cmdSeqNo), 999);
    // The first child kept its number, so its row is untouched.
    EXPECT_FALSE(stored->GetChild(0)->GetRow()->IsModified());
}

// Numbers stored near the top of the column leave no room for the step: the rows are numbered afresh
// and keep their order, so a command's rows and the siblings come back as they were.
TEST_F(MapNodeTest, RenumberKeepsTheOrderOfNumbersStoredAtTheTop) {
    // The largest signed 32-bit number: adding a step of ten to it, or to kTop - 5, would
    // overflow.
    constexpr int kTop = 2147483647;
    struct Case {
        const char* name;
        std::vector<int> stored;
    };
    const Case cases[] = {
        {"two at the top", {kTop, kTop}},
        {"one below the top", {kTop - 5, kTop - 5, kTop - 5}},
        {"low then top", {10, kTop, 10}},
    };
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMapNode* parent = Node(NodeRow(++id, 0, 10, "C", "G"));
        std::vector<CMapNode*> children;
        std::vector<CEDIObRow*> rows;
        // Child nodes and command rows get the same numbers under one parent, so a single Renumber
        // is tried on both lists. Index -1 appends a row, which keeps the rows in the order of
        // c.stored.
        for (int seqNo : c.stored) {
            children.push_back(Node(NodeRow(++id, parent->GetUniqueId(), seqNo, "C", "A")));
            ASSERT_TRUE(parent->InsertChild(children.back(), parent->GetChildCount()));
            rows.push_back(CommandRow(++id, parent->GetUniqueId(), seqNo, "A = 1"));
            ASSERT_TRUE(parent->InsertCommandRow(rows.back(), -1));
        }
        ASSERT_TRUE(parent->Renumber());
        // The order is checked instead of exact values. With the first child above 0 and each
        // later one larger than the one before, no child can have wrapped to a negative number.
        for (std::size_t i = 1; i < children.size(); ++i) {
            EXPECT_LT(children[i - 1]->GetSeqNo(), children[i]->GetSeqNo()) << i;
            EXPECT_LT(RowInteger(rows[i - 1], cmdSeqNo), RowInteger(rows[i], cmdSeqNo)) << i;
        }
        EXPECT_GT(children.front()->GetSeqNo(), 0);
    }
}

// The read-only node is the one built with a final false. The result of MarkDeleted speaks for the
// node itself: 0 because it stays, although its child and the child's command row are gone. The
// child, already deleted, gives 1 when asked again.
TEST_F(MapNodeTest, MarkDeletedOfAReadOnlyNodePassesToItsChildrenButNotItsCommandRows) {
    CMapNode* readOnly = Node(NodeRow(1, 0, 10, "C", "A", true, false));
    CMapNode* editableChild = Node(NodeRow(2, 1, 10, "C", "A"));
    ASSERT_TRUE(readOnly->InsertChild(editableChild, 0));
    CEDIObRow* ownRow = CommandRow(1, 1, 10, "A = 1");
    CEDIObRow* childRow = CommandRow(2, 2, 10, "B = 1");
    ASSERT_TRUE(readOnly->InsertCommandRow(ownRow, -1));
    ASSERT_TRUE(editableChild->InsertCommandRow(childRow, -1));

    EXPECT_EQ(readOnly->MarkDeleted(TRUE, FALSE), 0);
    EXPECT_FALSE(readOnly->IsDeleted());
    EXPECT_FALSE(ownRow->IsGone());
    EXPECT_TRUE(editableChild->IsDeleted());
    EXPECT_TRUE(childRow->IsGone());
    EXPECT_EQ(editableChild->MarkDeleted(TRUE, FALSE), 1);
    // A child linked under a deleted node is deleted with it.
    CMapNode* late = Node(NodeRow(3, 2, 10, "C", "A"));
    ASSERT_TRUE(editableChild->InsertChild(late, 0));
    EXPECT_TRUE(late->IsDeleted());
}

TEST_F(MapNodeTest, BindingWritesRepeatsOnlyWhenItDiffers) {
    CEDIObRow* row = NodeRow(1, 0, 10, "M", "R");
    CMapNode* node = Node(row);
    // The last argument of Item is the repetition: 1 agrees with the stored row, so binding writes
    // nothing and neither the row nor its row set counts as changed, while 5 below turns REPEATS
    // to Y.
    ASSERT_TRUE(node->BindItem(Item(4, 0, 4, 1, "ORDHDR", false, 1)));
    EXPECT_FALSE(row->IsModified());
    EXPECT_FALSE(m_nodeRows->IsModified());
    EXPECT_EQ(node->GetItemDisplayText(), "ORDHDR");
    // The stored node no longer matches its element's repetition: REPEATS is brought up to date.
    ASSERT_TRUE(node->BindItem(Item(4, 0, 4, 1, "ORDHDR", false, 5)));
    EXPECT_EQ(RowText(row, nodeRepeats), "Y");
    EXPECT_TRUE(row->IsModified());
    EXPECT_TRUE(node->Repeats());
}

TEST_F(MapNodeTest, InitRowFillsTheRowFromTheItemAndCopyIntoCarriesIt) {
    CEDIObRow* row = NodeRow(5, 0, 0, "", "", false);
    CMapNode* node = Node(row);
    // Kind 17 gives S and P, the repeating item Y, and the edit and qualified flags start at N,
    // hence SPYNN. Position 3 comes from the item, and 12 is the reference id passed in.
    ASSERT_TRUE(node->InitRow(Item(7, 0, 17, 3, "city", true), 12, FALSE));
    EXPECT_EQ(RowText(row, nodeType) + RowText(row, nodeSubType) + RowText(row, nodeRepeats) +
                  RowText(row, nodeEdit) + RowText(row, nodeQualified),
              "SPYNN");
    EXPECT_EQ(RowInteger(row, nodePosNo), 3);
    EXPECT_EQ(RowInteger(row, nodeRefId), 12);
    EXPECT_EQ(RowInteger(row, nodeAssocFwd), -1);

    CEDIObRow* copyRow = NodeRow(6, 0, 0, "", "", false);
    CMapNode* copy = Node(copyRow);
    node->SetError("Element changed");
    ASSERT_TRUE(node->CopyInto(copy, copyRow, TRUE));
    EXPECT_EQ(copy->GetNodeKind(), mnkSimpleElement);
    EXPECT_EQ(RowInteger(copyRow, nodeRefId), 12);
    EXPECT_EQ(copy->GetErrorText(), "Element changed");
    EXPECT_EQ(copy->GetItem(), node->GetItem());
    // Both nodes point at one shared item and each holds a reference to it; a copy that took the
    // pointer without counting could be left with a dangling one when the source lets go.
    EXPECT_EQ(copy->GetItem()->GetRefCount(), 2);
}

} // namespace
