// Join rows over a code list header (304) bound without a database: cell texts, stores, deleting and
// cloning, each seen in the object rows the sections hold.
#include "editor/EDIJoinRow.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/JoinDataItem.h"
#include "editor/JoinSection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int kCodeList = 304;
// Fields of the code list header.
enum { fListId = 0, fDescription = 1, fKeyLength = 3, fRecordLength = 4 };

// The object owns the rows and is a fixture member, so it outlives the join rows that the tests
// hold in locals and that point into it.
class EDIJoinRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_object.Init(kCodeList));
        ASSERT_TRUE(m_object.Reset());
    }

    // A row as read from the database: stored, nothing modified.
    CEDIObRow* StoredRow(const std::string& id) {
        // Committing at the end is what turns the new, modified row into one that counts as stored
        // and unmodified, without any database.
        CEDIObRow* row = NewRow();
        Set(row, fListId, id);
        Set(row, fDescription, "Colours");
        Set(row, fKeyLength, "8");
        EXPECT_TRUE(m_object.CommitRows());
        return row;
    }

    // The row is already part of m_object when it is returned, and stays new until CommitRows.
    CEDIObRow* NewRow() {
        CEDIObRow* row = nullptr;
        EXPECT_TRUE(m_object.CreateNewRow(row, TRUE));
        return row;
    }

    // A failed assertion here ends only this helper, not the calling test.
    static void Set(CEDIObRow* row, int field, const std::string& text) {
        ASSERT_TRUE(row->SetValue(field, tcText, &text, FALSE, TRUE));
    }

    // Formats by column type, so numeric fields can be compared as text too: a key length of 8
    // gives "8".
    static std::string Text(const CEDIObRow* row, int field) {
        return FormatTypedValue(row->GetColumnType(field), row->GetValue(field), FALSE);
    }

    // One section, items on the id, the description, the key length and the record length.
    static std::unique_ptr<CEDIJoinRow> JoinRowOver(CEDIObRow* row, BOOL owned = FALSE, BOOL editable = TRUE,
                                                    BOOL deleteWithRow = TRUE) {
        // One section and four items, so valid item indexes are 0 to 3. A null row may be
        // attached, which gives a join row whose cells have nothing behind them.
        auto joinRow = std::make_unique<CEDIJoinRow>(1, 4, RUNTIME_CLASS(CEDIJoinSection),
                                                     RUNTIME_CLASS(CEDIJoinDataItem));
        joinRow->AttachSectionRow(0, row, owned, editable, deleteWithRow);
        joinRow->BindItem(0, 0, fListId, TRUE);
        joinRow->BindItem(1, 0, fDescription, FALSE);
        joinRow->BindItem(2, 0, fKeyLength, FALSE);
        joinRow->BindItem(3, 0, fRecordLength, FALSE);
        return joinRow;
    }

    CEDIObject m_object;
};

TEST_F(EDIJoinRowTest, CharacterCellIsTheRowsValueAndNumericCellsKeepOneTextPerItem) {
    CEDIObRow* row = StoredRow("CL1");
    auto joinRow = JoinRowOver(row);

    // Compares addresses: a character cell hands out the row's own string, not a copy.
    EXPECT_EQ(joinRow->GetCellText(1), row->GetValue(fDescription));

    // A number has no string in the row, so the item keeps the formatted text itself and hands out
    // a pointer to it.
    std::string* keyLength = joinRow->GetCellText(2);
    ASSERT_NE(keyLength, nullptr);
    EXPECT_EQ(*keyLength, "8");
    Set(row, fKeyLength, "12");
    // The grid's pointer stays valid and shows the latest value after the next read of the cell.
    EXPECT_EQ(joinRow->GetCellText(2), keyLength);
    EXPECT_EQ(*keyLength, "12");

    std::string* recordLength = joinRow->GetCellText(3);
    ASSERT_NE(recordLength, nullptr);
    // Each numeric item has its own text. With a shared one, reading the record length would
    // change what the key length's pointer shows.
    EXPECT_NE(recordLength, keyLength);
    EXPECT_EQ(*keyLength, "12");

    // A cell without a row and an index past the four items both give null.
    joinRow->SetSectionRow(0, nullptr, FALSE);
    EXPECT_EQ(joinRow->GetCellText(2), nullptr);
    EXPECT_EQ(joinRow->GetCellText(9), nullptr);
}

TEST_F(EDIJoinRowTest, StoresReachOnlyEditableSectionsOfObjectsThatAreNotBrowsed) {
    struct Case {
        const char* name;
        BOOL editable;
        int operation;
        BOOL markModified;
        bool stored;
        bool objectModified;
    };
    const Case cases[] = {
        {"editable", TRUE, CEDIObject::opOpen, TRUE, true, true},
        {"written back without marking the object", TRUE, CEDIObject::opOpen, FALSE, true, false},
        {"section attached read-only", FALSE, CEDIObject::opOpen, TRUE, false, false},
        {"browsed object", TRUE, CEDIObject::opBrowse, TRUE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have left the object browsed, so it is opened again before the row
        // is filled; the case's own operation is set only after that.
        m_object.SetOperation(CEDIObject::opOpen);
        CEDIObRow* row = StoredRow("CL1");
        auto joinRow = JoinRowOver(row, FALSE, c.editable);
        m_object.SetOperation(c.operation);
        // Pages attach with explicit states, then later rows through the section.
        static_cast<CEDIJoinSection*>(joinRow->GetSection(2))->AttachRow(row);
        // The flag starts invalid, so an accepted store shows as a change to valid and a skipped
        // one leaves it alone.
        joinRow->SetItemValid(2, FALSE);

        // The call returns TRUE even when nothing is stored, so its result does not tell whether
        // the value reached the row. The row's text, its modified flag and the cell's valid flag
        // do.
        EXPECT_TRUE(joinRow->SetCellText(2, "44", TRUE, c.markModified));
        EXPECT_EQ(Text(row, fKeyLength), c.stored ? "44" : "8");
        EXPECT_EQ(row->IsColumnModified(fKeyLength), c.stored);
        EXPECT_EQ(m_object.IsModified(), c.objectModified);
        EXPECT_EQ(joinRow->GetItemAction(2), c.operation);
        // A store that did not happen leaves the cell's flag as it was.
        EXPECT_EQ(joinRow->IsItemValid(2), c.stored);
        ASSERT_TRUE(m_object.Reset());
    }
    // With no row behind the cell the store is skipped as well, and again counts as success.
    auto noRow = JoinRowOver(nullptr);
    EXPECT_TRUE(noRow->SetCellText(2, "1", TRUE, TRUE));
}

TEST_F(EDIJoinRowTest, DeletingDropsRowsNeverStoredAndMarksStoredRowsThatGoWithIt) {
    struct Case {
        const char* name;
        bool stored;
        BOOL owned;
        BOOL deleteWithRow;
        bool stillInObject;
        bool markedDeleted;
        bool sectionKeepsRow;
    };
    // Whether the row was ever stored decides if the section keeps it: stored rows stay attached,
    // new ones are let go. Ownership then decides whether a new row is destroyed, and the delete
    // flag whether a row left in the object is marked. A new, owned row thus leaves no row in the
    // object, while a new, unowned one with the flag set stays there, marked.
    const Case cases[] = {
        {"stored row", true, FALSE, TRUE, true, true, true},
        {"stored descriptive row of another kind", true, FALSE, FALSE, true, false, true},
        {"new row owned by the section", false, TRUE, TRUE, false, false, false},
        // Left in its object unmarked, the save would insert the row the user deleted.
        {"new row the object keeps", false, FALSE, TRUE, true, true, false},
        {"new descriptive row", false, FALSE, FALSE, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_object.Reset());
        CEDIObRow* row = c.stored ? StoredRow("CL1") : NewRow();
        auto joinRow = JoinRowOver(row, c.owned, TRUE, c.deleteWithRow);
        joinRow->MarkDeleted();

        EXPECT_TRUE(joinRow->IsRemoved());
        ASSERT_EQ(m_object.GetRowCount(), c.stillInObject ? 1 : 0);
        // The row pointer may be used only in this branch, as in the owned case the row has been
        // destroyed.
        if (c.stillInObject) {
            EXPECT_EQ(bool(row->IsGone()), c.markedDeleted);
            EXPECT_EQ(bool(row->IsNew()), !c.stored);
        }
        EXPECT_EQ(joinRow->GetObject(0) != nullptr, c.sectionKeepsRow);
    }
}

// A stored record is found by its key, so a key change becomes a delete of the old record and an
// insert of a new one. Cloning prepares both: the old row is marked deleted and the section goes
// on with a copy.
TEST_F(EDIJoinRowTest, ChangingAKeyMovesTheSectionToANewCopyAndMarksTheStoredRowDeleted) {
    CEDIObRow* stored = StoredRow("CL1");
    auto joinRow = JoinRowOver(stored, TRUE);
    ASSERT_TRUE(joinRow->CloneItemRow(0));

    CEDIObRow* copy = joinRow->GetObject(0);
    ASSERT_NE(copy, stored);
    EXPECT_EQ(m_object.GetRowCount(), 2);
    EXPECT_TRUE(stored->IsGone());
    EXPECT_TRUE(copy->IsNew());
    EXPECT_FALSE(copy->IsGone());
    EXPECT_EQ(Text(copy, fListId), "CL1");
    EXPECT_EQ(Text(copy, fDescription), "Colours");
    EXPECT_EQ(Text(copy, fKeyLength), "8");
    // The copied key counts as modified although nobody has typed in it yet.
    EXPECT_TRUE(copy->IsColumnModified(fListId));
    // The section keeps its flags and takes the copy as it would any row.
    EXPECT_TRUE(joinRow->GetSection(0)->IsOwned());
    EXPECT_TRUE(joinRow->IsItemEditable(0));

    // The new key goes to the copy alone. The old row keeps CL1, the key under which its record is
    // to be deleted.
    EXPECT_TRUE(joinRow->SetCellText(0, "CL2", FALSE, TRUE));
    EXPECT_EQ(Text(copy, fListId), "CL2");
    EXPECT_EQ(Text(stored, fListId), "CL1");

    // Unlike a store, cloning without a row reports failure.
    auto noRow = JoinRowOver(nullptr);
    EXPECT_FALSE(noRow->CloneItemRow(0));
}

// Marking touches only the modified flags, not the value. Both join rows share one object row, so
// the read-only attempt is checked before the editable one marks it.
TEST_F(EDIJoinRowTest, MarkingAnItemModifiedNeedsAnEditableSection) {
    CEDIObRow* row = StoredRow("CL1");
    auto readOnly = JoinRowOver(row, FALSE, FALSE);
    readOnly->MarkItemModified(1);
    EXPECT_FALSE(row->IsColumnModified(fDescription));
    auto editable = JoinRowOver(row);
    editable->MarkItemModified(1);
    EXPECT_TRUE(row->IsColumnModified(fDescription));
    EXPECT_TRUE(row->IsModified());
}

TEST_F(EDIJoinRowTest, DestroyingTheJoinRowDestroysOnlyOwnedRows) {
    CEDIObRow* kept = StoredRow("CL1");
    CEDIObRow* owned = NewRow();
    {
        // Two sections and no items: only the attached rows matter here. The inner block ends the
        // join row's life before the object is checked.
        auto joinRow = std::make_unique<CEDIJoinRow>(2, 0, RUNTIME_CLASS(CEDIJoinSection),
                                                     RUNTIME_CLASS(CEDIJoinDataItem));
        joinRow->AttachSectionRow(0, kept, FALSE, TRUE, TRUE);
        joinRow->AttachSectionRow(1, owned, TRUE, TRUE, TRUE);
    }
    // Destroying the owned row also took it out of its object, so the count falls from two to one.
    ASSERT_EQ(m_object.GetRowCount(), 1);
    EXPECT_EQ(m_object.GetRow(0), kept);
}

} // namespace
