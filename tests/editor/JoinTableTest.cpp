// Join tables: creating rows by run-time class, reordering after a sort, dropping deleted rows and
// destroying what the table owns.
#include "editor/JoinTable.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/EDIJoinRow.h"
#include "editor/JoinDataItem.h"
#include "editor/JoinSection.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

// A page's row class: one section, one item, built by its default constructor.
class CTestJoinRow : public CEDIJoinRow {
    DECLARE_DYNCREATE(CTestJoinRow)

public:
    CTestJoinRow() : CEDIJoinRow(1, 1, RUNTIME_CLASS(CEDIJoinSection), RUNTIME_CLASS(CEDIJoinDataItem)) {}
};
IMPLEMENT_DYNCREATE(CTestJoinRow, CEDIJoinRow)

// A row class whose construction runs out of memory once its budget is spent.
class CBudgetJoinRow : public CJoinRow {
    DECLARE_DYNCREATE(CBudgetJoinRow)

public:
    static inline int budget = 0;
    CBudgetJoinRow() {
        if (budget-- <= 0)
            throw CMemoryException();
    }
};
IMPLEMENT_DYNCREATE(CBudgetJoinRow, CJoinRow)

namespace {

std::vector<CJoinRow*> Rows(const CJoinTable& table) {
    std::vector<CJoinRow*> rows;
    for (int i = 0; i < table.GetSize(); ++i)
        rows.push_back(table.GetRowAt(i));
    return rows;
}

TEST(JoinTable, ReorderPutsTheNamedRowsFirstAndKeepsTheOthersBehindInTheirOrder) {
    struct Case {
        const char* name;
        std::vector<UINT> order;
        std::vector<int> expected; // former indexes
    };
    const Case cases[] = {
        {"whole order", {3, 1, 0, 4, 2}, {3, 1, 0, 4, 2}},
        {"rows left out", {4, 1}, {4, 1, 0, 2, 3}},
        {"nothing named", {}, {0, 1, 2, 3, 4}},
        {"indexes outside or named twice", {2, 9, 2, 0}, {2, 0, 1, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEDIJoinTable table(5, RUNTIME_CLASS(CTestJoinRow));
        const std::vector<CJoinRow*> former = Rows(table);
        ASSERT_TRUE(table.Reorder(c.order));
        std::vector<CJoinRow*> expected;
        for (int index : c.expected)
            expected.push_back(former[std::size_t(index)]);
        EXPECT_EQ(Rows(table), expected);
    }
}

TEST(JoinTable, RemovingDeletedRowsDropsOnlyRemovedRowsAndTheRowsTheyOwn) {
    CEDIObject object;
    ASSERT_TRUE(object.Init(304));
    ASSERT_TRUE(object.Reset());
    CEDIJoinTable table(4, RUNTIME_CLASS(CTestJoinRow));
    for (int i = 0; i < 4; ++i) {
        CEDIObRow* row = nullptr;
        ASSERT_TRUE(object.CreateNewRow(row, TRUE));
        ASSERT_TRUE(object.CommitRows()); // stored: deleting marks it and the section keeps it
        table.GetRowAt(i)->AttachSectionRow(0, row, TRUE, TRUE, TRUE);
    }
    const std::vector<CJoinRow*> former = Rows(table);

    table.RemoveDeletedRows();
    EXPECT_EQ(Rows(table), former);

    table.GetRowAt(1)->MarkDeleted();
    table.GetRowAt(3)->MarkDeleted();
    EXPECT_EQ(object.GetRowCount(), 4);
    table.RemoveDeletedRows();
    EXPECT_EQ(Rows(table), (std::vector<CJoinRow*>{former[0], former[2]}));
    EXPECT_EQ(object.GetRowCount(), 2);
    EXPECT_EQ(table.GetLastIndex(), 1);
}

TEST(JoinTable, CreatingRowsStopsAtTheFirstFailureAndKeepsTheRowsMade) {
    CJoinTable table;
    CBudgetJoinRow::budget = 2;
    EXPECT_FALSE(table.CreateRows(4, RUNTIME_CLASS(CBudgetJoinRow)));
    EXPECT_EQ(table.GetSize(), 2);
    EXPECT_FALSE(table.AddRow(RUNTIME_CLASS(CJoinSection))); // not a row class
    EXPECT_TRUE(table.AddRow(RUNTIME_CLASS(CJoinRow)));
    EXPECT_EQ(table.GetSize(), 3);

    CBudgetJoinRow::budget = 1;
    EXPECT_THROW(CJoinTable(3, RUNTIME_CLASS(CBudgetJoinRow)), CMemoryException);
    EXPECT_THROW(CJoinRow(1, 1, RUNTIME_CLASS(CEDIJoinSection), RUNTIME_CLASS(CJoinRow)), CMemoryException);
}

TEST(JoinTable, EDITableHandsOutOnlyEDIRows) {
    CEDIJoinTable table;
    ASSERT_TRUE(table.AddRow(RUNTIME_CLASS(CTestJoinRow)));
    ASSERT_TRUE(table.AddRow(RUNTIME_CLASS(CJoinRow)));
    EXPECT_NE(table.GetRowAt(0), nullptr);
    EXPECT_EQ(table.GetRowAt(1), nullptr);
    EXPECT_EQ(table.GetRowAt(2), nullptr);
    EXPECT_EQ(table.GetLastIndex(), 1);

    // Emptied without destroying: the caller owns the rows from then on.
    const std::vector<CJoinRow*> rows = Rows(table);
    table.RemoveAll();
    EXPECT_EQ(table.GetSize(), 0);
    for (CJoinRow* row : rows)
        delete row;
    table.RemoveRowAt(0); // outside the table: nothing happens
}

} // namespace
