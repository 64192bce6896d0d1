// The compiler's segment tree of a transaction: nodes in preorder are the rows in document order, with the
// subtree counts and last descendants the compiler reads; the level stack's cases, refusals with 15207, a
// transaction too large for 16-bit numbers, and a failed load leaving nothing behind.
#include "standards/StdTree.h"
#include "tests/standards/StandardsDbFixture.h"

#include <gtest/gtest.h>

namespace {

struct TreeRow {
    int table;
    int position;
    const char* segment;
    int level;
    long loopRepeat;
    int unlimitedRepeat;
    const char* required = "M";
};

class StdTreeTest : public StandardsDbTest {
protected:
    // Stores the rows in reverse, so the load must ask for document order.
    void Store(const std::string& id, const std::vector<TreeRow>& rows) {
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            Execute("INSERT INTO " + Qualified("EDISTDTXD") +
                    " (STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPID, LOOPREP, "
                    "UNLIMLOOPREP, LOOPLVL) VALUES ('D1', '" +
                    id + "', " + std::to_string(row->table) + ", " + std::to_string(row->position) + ", '" +
                    row->segment + "', '" + row->required + "', 5, 0, '" + row->segment + "', " +
                    std::to_string(row->loopRepeat) + ", " + std::to_string(row->unlimitedRepeat) + ", " +
                    std::to_string(row->level) + ")");
    }

    // "A B(C D)": each node's segment with its children in brackets.
    static std::string Shape(const CStdTreeNode& node) {
        std::string text;
        for (int i = 0; i < node.GetChildCount(); ++i) {
            const CStdTreeNode& child = *node.GetChildAt(i);
            text += std::string(text.empty() ? "" : " ") + child.GetSegmentId();
            if (child.GetChildCount() > 0)
                text += "(" + Shape(child) + ")";
        }
        return text;
    }

    // What the compiler relies on: preorder is sequence order, a node's count covers the sequences right
    // after it and its last descendant is the last of them.
    static void ExpectCompilerWalk(const CStdTreeNode& node, short& expected) {
        for (int i = 0; i < node.GetChildCount(); ++i) {
            const CStdTreeNode& child = *node.GetChildAt(i);
            EXPECT_EQ(child.GetSequence(), ++expected) << child.GetSegmentId();
            const short first = child.GetSequence();
            ExpectCompilerWalk(child, expected);
            EXPECT_EQ(child.GetIncludedSegCount(), expected - first) << child.GetSegmentId();
            EXPECT_EQ(child.GetLastDescendant()->GetSequence(), expected) << child.GetSegmentId();
        }
    }
};

TEST_P(StdTreeTest, PurchaseOrderInPreorderWithCountsAndLastDescendants) {
    Store("PO", {{1, 10, "BEG", 0, 0, 0},
                 {1, 20, "N1", 1, 200, 0},
                 {1, 30, "N3", 1, 0, 0, ""},
                 {1, 40, "PO1", 1, 0, 1},
                 {1, 50, "SLN", 2, 1, 0},
                 {2, 10, "CTT", 0, 0, 0}});
    Execute("INSERT INTO " + Qualified("EDISTDTXD") +
            " (STDID, TRNID, TABLENO, POSNO, SEGID, LOOPLVL) VALUES ('D2', 'PO', 1, 5, 'XXX', 0)");
    CStdTree tree;
    ASSERT_TRUE(tree.LoadTree(m_system.get(), "D1", "PO")) << m_messages->AllTexts();
    const CStdTreeNode& root = *tree.GetRoot();
    EXPECT_EQ(Shape(root), "BEG N1(N3) PO1(SLN) CTT");
    EXPECT_EQ(tree.GetSegmentCount(), 6);
    EXPECT_EQ(root.GetLastDescendant()->GetSegmentId(), std::string("CTT"));
    short sequence = 0;
    ExpectCompilerWalk(root, sequence);

    const CStdTreeNode& n1 = *root.GetChildAt(1);
    EXPECT_EQ(n1.GetTable(), 1);
    EXPECT_EQ(n1.GetPosition(), 20);
    EXPECT_EQ(n1.GetRequirement(), 'M');
    EXPECT_EQ(n1.GetMaxUse(), 5);
    EXPECT_EQ(n1.GetLoopId(), std::string("N1"));
    EXPECT_EQ(n1.GetLoopLevel(), 1);
    EXPECT_EQ(n1.GetLoopRepeat(), 200);
    EXPECT_FALSE(n1.IsLoopRepeatUnlimited());
    // An empty requirement is the zero character; an unlimited repeat has the number 0.
    EXPECT_EQ(n1.GetChildAt(0)->GetRequirement(), '\0');
    const CStdTreeNode& po1 = *root.GetChildAt(2);
    EXPECT_TRUE(po1.IsLoopRepeatUnlimited());
    EXPECT_EQ(po1.GetLoopRepeat(), 0);
    EXPECT_EQ(root.GetChildAt(3)->GetTable(), 2);
}

TEST_P(StdTreeTest, LevelStackCases) {
    const struct {
        const char* name;
        std::vector<TreeRow> rows;
        const char* shape;       // nullptr: the load is refused with 15207
        const char* refusedAt{}; // table and position named by the refusal
    } cases[] = {
        {"no rows", {}, ""},
        {"unlimited repeat 0 opens, negative repeat does not",
         {{1, 10, "A", 0, 0, 0}, {1, 20, "B", 1, 0, 1}, {1, 30, "C", 1, 0, 0}, {1, 40, "D", 1, -1, 0}},
         "A B(C D)"},
        {"opener at level 0", {{1, 10, "A", 0, 1, 0}}, nullptr, "1 10"},
        {"level deeper than any loop", {{1, 10, "A", 0, 0, 0}, {1, 20, "B", 2, 1, 0}}, nullptr, "1 20"},
        {"first row at level 3", {{1, 10, "A", 3, 1, 0}}, nullptr, "1 10"},
        {"loop opener with repeat 0", {{1, 10, "A", 1, 0, 0}}, nullptr, "1 10"},
        {"two loops in succession at level 1",
         {{1, 10, "A", 1, 1, 0}, {1, 20, "B", 1, 0, 0}, {1, 30, "C", 1, 1, 0}, {1, 40, "D", 1, 0, 0}},
         "A(B) C(D)"},
        {"nested three deep",
         {{1, 10, "A", 1, 1, 0},
          {1, 20, "B", 2, 1, 0},
          {1, 30, "C", 3, 1, 0},
          {1, 40, "D", 3, 0, 0},
          {1, 50, "E", 2, 0, 0},
          {2, 10, "F", 0, 0, 0}},
         "A(B(C(D) E)) F"},
        // A new level-1 loop closes the level-2 loop of the one before: a level-2 row after it cannot reach
        // back into the ended loop (it would break the rows' order for the compiler).
        {"level 2 after a new level-1 loop",
         {{1, 10, "A", 1, 1, 0}, {1, 20, "B", 2, 1, 0}, {1, 30, "C", 1, 1, 0}, {1, 40, "D", 2, 0, 0}},
         nullptr,
         "1 40"},
        {"level 1 after a level-0 row",
         {{1, 10, "A", 1, 1, 0}, {1, 20, "B", 0, 0, 0}, {1, 30, "C", 1, 0, 0}},
         nullptr,
         "1 30"},
    };
    int transaction = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "T" + std::to_string(++transaction);
        Store(id, c.rows);
        TakeMessages();
        CStdTree tree;
        const BOOL loaded = tree.LoadTree(m_system.get(), "D1", id.c_str());
        if (c.shape == nullptr) {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(TakeMessages(), std::vector<UINT>{15207});
            const std::string table = std::string(c.refusedAt).substr(0, 1);
            const std::string position = std::string(c.refusedAt).substr(2);
            EXPECT_EQ(m_messages->BoxTexts().back(), "15207 - Transaction Detail - Table " + table +
                                                         ", Position " + position +
                                                         " : The Loop Level is invalid.");
            // Nothing of the refused tree stays.
            EXPECT_EQ(tree.GetRoot(), nullptr);
            EXPECT_EQ(tree.GetSegmentCount(), 0);
            continue;
        }
        ASSERT_TRUE(loaded) << m_messages->AllTexts();
        EXPECT_EQ(Shape(*tree.GetRoot()), c.shape);
        EXPECT_EQ(tree.GetSegmentCount(), short(c.rows.size()));
        short sequence = 0;
        ExpectCompilerWalk(*tree.GetRoot(), sequence);
        if (c.rows.empty()) {
            EXPECT_EQ(tree.GetRoot()->GetLastDescendant(), tree.GetRoot());
        }
    }
}

TEST_P(StdTreeTest, FailedReloadEmptiesTheEarlierTree) {
    Store("GOOD", {{1, 10, "A", 0, 0, 0}, {1, 20, "B", 0, 0, 0}});
    Store("BAD", {{1, 10, "A", 0, 0, 0}, {1, 20, "B", 2, 0, 0}});
    CStdTree tree;
    ASSERT_TRUE(tree.LoadTree(m_system.get(), "D1", "GOOD"));
    EXPECT_FALSE(tree.LoadTree(m_system.get(), "D1", "BAD"));
    EXPECT_EQ(tree.GetRoot(), nullptr);
    EXPECT_EQ(tree.GetSegmentCount(), 0);
    ASSERT_TRUE(tree.LoadTree(m_system.get(), "D1", "GOOD"));
    EXPECT_EQ(Shape(*tree.GetRoot()), "A B");
}

TEST_P(StdTreeTest, MoreRowsThanSixteenBitsHoldAreRefused) {
    // 32,767 rows fit; one more would wrap the sequence numbers.
    for (const auto& [id, rows] :
         {std::pair{"FULL", CStdTree::kMaxRows}, std::pair{"OVER", CStdTree::kMaxRows + 1}})
        Execute("INSERT INTO " + Qualified("EDISTDTXD") +
                " (STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPID, LOOPREP, "
                "UNLIMLOOPREP, LOOPLVL) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE "
                "i < " +
                std::to_string(rows - 1) + ") SELECT 'D1', '" + id +
                "', 1 + i / 30000, 1 + i % 30000, 'SEG', 'O', 1, 0, '', 0, 0, 0 FROM n");
    TakeMessages();
    CStdTree tree;
    ASSERT_TRUE(tree.LoadTree(m_system.get(), "D1", "FULL"));
    EXPECT_EQ(tree.GetSegmentCount(), 32767);
    EXPECT_EQ(tree.GetRoot()->GetLastDescendant()->GetSequence(), 32767);
    EXPECT_FALSE(tree.LoadTree(m_system.get(), "D1", "OVER"));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{15208});
    EXPECT_EQ(tree.GetRoot(), nullptr);
}

STANDARDS_DB_TEST_SUITE(StdTreeTest);

} // namespace
