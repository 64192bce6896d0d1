// A list document keeps its shown rows current from object notices, without reading the list again: a
// copy appends a row, a delete hides the row and keeps it marked, a lock changes only the lock cell, a
// save changes the texts it names (a password masked), and only the first tab of the changed object's type
// follows.
#include "shell/ListDoc.h"

#include "core/EDILogicalDB.h"
#include "core/ObjectChange.h"
#include "core/TypedValue.h"
#include "core/TypedValueRep.h"
#include "editor/ListSectionView.h"
#include "objmgr/Query.h"
#include "services/ObjectNotice.h"
#include "shell/ListDocSection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// EDIPSRQ (mailboxes): key REQID, then LOGLOCK, LASTUID, LASTUDT, DESCRIPT.
constexpr int kMailboxType = 101;
// These are column numbers in the mailbox catalogue, not places in a row. Position turns one into
// the index of the cell that holds it, which depends on the columns the query currently shows.
constexpr int kLockColumn = 1;
constexpr int kUserColumn = 2;
constexpr int kDescriptionColumn = 4;

// Writes each call down as text in the order it arrives, so a test compares the calls and their
// order in one go: "hide 0:1" is row index 1 on page 0, both counted from zero.
class RecordingView : public IListSectionView {
public:
    BOOL HideRow(int page, int row) override {
        events.push_back("hide " + std::to_string(page) + ":" + std::to_string(row));
        return TRUE;
    }
    BOOL RefreshRow(int page, int row) override {
        events.push_back("draw " + std::to_string(page) + ":" + std::to_string(row));
        return TRUE;
    }
    std::vector<std::string> events;
};

// Hands back a raw pointer that nothing here releases, so the caller has to pass it on. Change
// puts it straight into a key change.
void* Text(const std::string& text) {
    void* value = AllocTypedValue(tcText, 0);
    tv::Text(value) = text;
    return value;
}

class ListDocNoticeTest : public ::testing::Test {
protected:
    // Both tabs show the same object type on the same system, but AddRow fills only the first, so
    // a notice that reached the second tab would show up as a row there. PrepareColumns has to
    // succeed before any AddRow, because Position searches the selected columns.
    void SetUp() override {
        m_doc.SetSystem(&m_system);
        for (const char* caption : {"Mailboxes", "More Mailboxes"}) {
            auto section = std::make_unique<CListDocSection>(caption, kMailboxType, "All");
            ASSERT_TRUE(section->PrepareColumns());
            m_doc.AddSection(std::move(section));
        }
        for (const char* id : {"BOX1", "BOX2"})
            AddRow(id, "No", "Mailbox " + std::string(id));
    }

    CQuery& Query(int section = 0) { return *m_doc.GetSections()[section]->GetQuery(); }
    // Finds the cell index by searching the first tab's selected columns: with 0, 1, 4 and 8
    // selected, column 8 is at index 3. A column that is not selected fails the test but still
    // returns 0, so the caller carries on with the first cell.
    int Position(int column) {
        const auto& selected = Query().GetSelectedColumns();
        for (std::size_t i = 0; i < selected.size(); ++i)
            if (selected[i] == column)
                return int(i);
        ADD_FAILURE() << "column " << column << " is not shown";
        return 0;
    }
    // The id goes in twice, as the row's key and as the text of column 0, because notices are
    // matched by key while the grid shows cells. The cell count follows the selection at this
    // moment, so rows added earlier do not fit a later selection. The user cell is left unset and
    // reads as empty.
    void AddRow(const std::string& id, const std::string& lock, const std::string& description) {
        auto row = std::make_unique<CQueryRow>();
        row->SetKeys({tcText}, {&id});
        row->SetCellCount(Query().GetSelectedColumns().size());
        row->SetCell(Position(0), id);
        row->SetCell(Position(kLockColumn), lock);
        row->SetCell(Position(kDescriptionColumn), description);
        Query().GetRows().push_back(std::move(row));
    }
    std::string Cell(int row, int column) {
        return std::string(Query().GetRows()[row]->GetCell(Position(column)));
    }
    // Reads the typed key rather than the shown cell, so a test can tell that the row's identity
    // itself has moved.
    std::string Key(int row) { return tv::Text(Query().GetRows()[row]->GetKey(0)); }

    // A change of the mailbox whose key goes from `before` to `after`.
    std::unique_ptr<CObjectChange> Change(const std::string& before, const std::string& after) {
        auto change = std::make_unique<CObjectChange>();
        change->m_nObjectType = kMailboxType;
        change->m_pSystem = &m_system;
        change->m_nLockColumn = kLockColumn;
        change->m_nUserColumn = kUserColumn;
        // Each change carries a user, even for a lock, so a test can check whether the user cell
        // was written or left alone. Lock text, columns and texts stay empty until the test fills
        // them.
        change->m_strUser = "someone";
        auto key = std::make_unique<CKeyChange>();
        key->m_nFieldType = key->m_nColumnType = tcText;
        key->m_pOldColumnValue = Text(before);
        key->m_pNewColumnValue = Text(after);
        change->m_keyChanges.push_back(std::move(key));
        return change;
    }
    // The operation is read back after the call because the document may rewrite it in the notice:
    // a copy goes in as 3 and comes back as 1.
    LONG Notify(DWORD kind, LONG operation, CObjectChange& change) {
        ObjectNotice notice(kind);
        notice.operation = operation;
        notice.data = &change;
        m_doc.OnObjectNotify(&notice, &m_view);
        return notice.operation;
    }

    // The system is declared before the document that keeps a pointer to it, so it is destroyed
    // after the document.
    CEDILogicalDB m_system;
    CListDoc m_doc;
    RecordingView m_view;
};

TEST_F(ListDocNoticeTest, ACopyAppendsARowWithTheNewKeyAndCountsAsNew) {
    auto change = Change("BOX1", "BOX3");
    change->m_strLock = "No";
    change->m_columns = {kDescriptionColumn};
    change->m_texts = {"Copied"};
    EXPECT_EQ(Notify(ObjectNotice::recordChanged, 3, *change), 1);
    ASSERT_EQ(Query().GetRowCount(), 3);
    EXPECT_EQ(Key(2), "BOX3");
    EXPECT_EQ(Cell(2, kDescriptionColumn), "Copied");
    EXPECT_EQ(Cell(2, kUserColumn), "someone");
    // The new row gets index 2, behind BOX1 at 0 and BOX2 at 1, and the one notice draws it twice.
    EXPECT_EQ(m_view.events, (std::vector<std::string>{"draw 0:2", "draw 0:2"}));
    // The other tab of the same type keeps its rows.
    EXPECT_EQ(Query(1).GetRowCount(), 0);
}

TEST_F(ListDocNoticeTest, ADeleteHidesTheRowAndLaterNoticesSkipIt) {
    auto deleted = Change("BOX2", "BOX2");
    Notify(ObjectNotice::recordChanged, 5, *deleted);
    // The row keeps its place in the list, so the indexes of the other rows still agree with the
    // grid.
    EXPECT_EQ(Query().GetRows()[1]->m_nDeleted, 1);
    EXPECT_EQ(m_view.events, std::vector<std::string>{"hide 0:1"});

    m_view.events.clear();
    auto saved = Change("BOX2", "BOX2");
    saved->m_columns = {kDescriptionColumn};
    saved->m_texts = {"Changed"};
    // The key BOX2 still matches the marked row, so only the deletion mark keeps this save from
    // changing its text and drawing it again.
    Notify(ObjectNotice::recordChanged, 2, *saved);
    EXPECT_TRUE(m_view.events.empty());
    EXPECT_EQ(Cell(1, kDescriptionColumn), "Mailbox BOX2");
}

TEST_F(ListDocNoticeTest, ALockChangesOnlyTheLockCell) {
    auto change = Change("BOX1", "BOX1");
    change->m_strLock = "tester";
    // A description is sent along on purpose: the lock notice has to ignore it.
    change->m_columns = {kDescriptionColumn};
    change->m_texts = {"not for a lock"};
    Notify(ObjectNotice::lockChanged, ObjectNotice::locked, *change);
    EXPECT_EQ(Cell(0, kLockColumn), "tester");
    EXPECT_EQ(Cell(0, kDescriptionColumn), "Mailbox BOX1");
    EXPECT_EQ(Cell(0, kUserColumn), "");
    EXPECT_EQ(m_view.events, std::vector<std::string>{"draw 0:0"});
}

TEST_F(ListDocNoticeTest, ARenameMovesTheKeyOfItsRowOnly) {
    auto renamed = Change("BOX1", "BOXA");
    renamed->m_strLock = "No";
    Notify(ObjectNotice::recordChanged, 4, *renamed);
    EXPECT_EQ(Key(0), "BOXA");
    EXPECT_EQ(Key(1), "BOX2");

    m_view.events.clear();
    // No row has the old key, so nothing is drawn and, unlike a copy, no row is added.
    auto unknown = Change("NOPE", "BOXB");
    Notify(ObjectNotice::recordChanged, 4, *unknown);
    EXPECT_TRUE(m_view.events.empty());
    EXPECT_EQ(Query().GetRowCount(), 2);
}

// The editor that stored a mailbox tells its password as typed: the list shows it as a run would, masked.
TEST_F(ListDocNoticeTest, AStoredPasswordIsShownMasked) {
    constexpr int kPasswordColumn = 8;
    // The old rows go first, because their cells were laid out for the previous selection.
    Query().GetRows().clear();
    Query().SetSelectedColumns({0, kLockColumn, kDescriptionColumn, kPasswordColumn});
    AddRow("BOX1", "No", "Mailbox BOX1");
    // The nine-character password shows as eight asterisks, so the mask does not follow its
    // length. The empty one comes second, on the same row, and must clear the mask left by the
    // first.
    for (const char* password : {"PASSWORD9", ""}) {
        SCOPED_TRACE(password);
        auto saved = Change("BOX1", "BOX1");
        // The columns come in another order than the cells, so each text has to be placed by its
        // column number.
        saved->m_columns = {kPasswordColumn, kDescriptionColumn};
        saved->m_texts = {password, "Changed"};
        Notify(ObjectNotice::recordChanged, 2, *saved);
        EXPECT_EQ(Cell(0, kPasswordColumn), *password != '\0' ? "********" : "");
        EXPECT_EQ(Cell(0, kDescriptionColumn), "Changed");
    }
}

// Each change differs from a valid delete of BOX1 in one respect only: the system, the type or the
// kind of notice. If that check were dropped, BOX1 would be hidden and marked.
TEST_F(ListDocNoticeTest, NoticesOfAnotherSystemTypeOrKindChangeNothing) {
    CEDILogicalDB other;
    auto foreign = Change("BOX1", "BOX1");
    foreign->m_pSystem = &other;
    Notify(ObjectNotice::recordChanged, 5, *foreign);
    auto otherType = Change("BOX1", "BOX1");
    otherType->m_nObjectType = 102;
    Notify(ObjectNotice::recordChanged, 5, *otherType);
    auto colour = Change("BOX1", "BOX1");
    Notify(ObjectNotice::systemDisplayChanged, 5, *colour);
    EXPECT_TRUE(m_view.events.empty());
    EXPECT_EQ(Query().GetRows()[0]->m_nDeleted, 0);
}
} // namespace
