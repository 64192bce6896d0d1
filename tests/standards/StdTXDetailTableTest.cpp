// A transaction's Details grid behind the page: usages paired with their descriptions by table and position,
// a maximum of 9999 and a repeat of 999999 following their ">1" boxes (locked while checked), segment
// lookups in capitals, and the save's structure check, which refuses what the compiler's tree could not
// place.
#include "standards/StdTXDetailTable.h"
#include "core/EDIObRow.h"
#include "standards/StandardsKinds.h"
#include "standards/StdPartFields.h"
#include "tests/standards/StandardsDbFixture.h"

#include <gtest/gtest.h>

namespace {

using Row = CStdTXDetailRow;

// A usage as a test case writes it. Load fills in the columns not named here: required 'M', a
// maximum of 1 and both unlimited flags 0.
struct Usage {
    int table;
    int position;
    const char* segment;
    int level;
    const char* loopId;
    // In the accepted case below a positive repeat opens a loop and 0 goes on with an open one:
    // {1, 20, "N1", 1, "N1", 5} opens N1, and {1, 40, "N3", 1, "N1", 0} is a further row of it.
    long loopRepeat;
};

class StdTXDetailTableTest : public StandardsDbTest {
protected:
    void SetUp() override {
        StandardsDbTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so without
        // this check the insert would run against a database that was not set up.
        if (IsSkipped() || HasFailure())
            return;
        Execute("INSERT INTO " + Qualified("EDISTDSGH") +
                " (STDID, SEGID, DESCRIPT) VALUES ('D1', 'BEG', 'Beginning'), ('D1', 'N1', 'Name'), "
                "('D1', 'N3', 'Address'), ('D1', 'CTT', 'Totals')");
    }

    void TearDown() override {
        // The table was loaded with pointers to the transaction's header, object and rows, so it
        // is emptied before the manager that holds them goes. Load keeps the same order when it is
        // called again in one test.
        m_table.DeleteAll();
        m_transaction.reset();
        StandardsDbTest::TearDown();
    }

    // Stores the transaction's usages (last first) and loads them into the table as the page does.
    BOOL Load(const std::string& id, const std::vector<Usage>& usages) {
        Execute("INSERT INTO " + Qualified("EDISTDTXH") + " (STDID, TRNID) VALUES ('D1', '" + id + "')");
        // Storing in reverse makes the storage order differ from the position order, so a table
        // that relied on the rows as they were stored would fail the tests.
        for (auto usage = usages.rbegin(); usage != usages.rend(); ++usage)
            Execute("INSERT INTO " + Qualified("EDISTDTXD") +
                    " (STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPID, LOOPREP, "
                    "UNLIMLOOPREP, LOOPLVL) VALUES ('D1', '" +
                    id + "', " + std::to_string(usage->table) + ", " + std::to_string(usage->position) +
                    ", '" + usage->segment + "', 'M', 1, 0, '" + usage->loopId + "', " +
                    std::to_string(usage->loopRepeat) + ", 0, " + std::to_string(usage->level) + ")");
        m_table.DeleteAll();
        m_transaction = std::make_unique<CEDIObManager>();
        m_transaction->m_bAutoDelete = FALSE;
        const std::string dictionary = kDictionary;
        // Each step needs the one before it, and || stops at the first failure. OpenForEdit comes
        // last because it works on the object that LoadFirst brought in.
        if (!m_transaction->Init(m_system.get(), stdkind::kTransaction, nullptr) ||
            !m_transaction->InitSelectionKeys(nullptr, nullptr, FALSE) ||
            !m_transaction->AddSelection({&dictionary, &id}) || !m_transaction->LoadFirst(FALSE) ||
            !m_transaction->GetObject()->OpenForEdit())
            return FALSE;
        CEDIObRow* header = m_transaction->GetObject()->GetCurrentRow();
        CEDIObject* usageObject = nullptr;
        CEDIObject* viewObject = nullptr;
        std::vector<CEDIObRow*> usageRows;
        std::vector<CEDIObRow*> viewRows;
        // Usages and descriptions are read as two separate lists, and pairing them is left to the
        // table's Load. The list of view rows is moved into that call and must not be used
        // afterwards.
        return header->ReadChildRows(stdpart::kTransactionUsagesRelation, usageObject, usageRows, -1, FALSE,
                                     nullptr, nullptr) &&
               header->ReadChildRows(stdpart::kTransactionUsageViewRelation, viewObject, viewRows, -1, FALSE,
                                     nullptr, nullptr) &&
               m_table.Load(header, usageObject, usageRows, std::move(viewRows), TRUE);
    }

    // The row is dereferenced unchecked, so callers first assert that Load succeeded and use an
    // index below the table's size.
    Row& At(int i) { return *m_table.GetUsageRow(i); }

    // The user types into a cell: the text is stored, then the table answers the change.
    void Type(int row, int item, const std::string& text) {
        // The order counts: the table reacts to text already stored, and the locks are renewed
        // after it has changed the box or the number. A failed ASSERT leaves this helper, not the
        // calling test.
        ASSERT_TRUE(At(row).SetCellText(item, text, TRUE, TRUE)) << item << " " << text;
        m_table.OnCellChanged(row, item);
        At(row).ShowLocks(TRUE);
    }

    // Declared before m_table so that it is destroyed after it.
    std::unique_ptr<CEDIObManager> m_transaction;
    CStdTXDetailTable m_table;
};

TEST_P(StdTXDetailTableTest, UsagesPairWithTheirDescriptionsByTableAndPosition) {
    // Two tables each with a position 10: the view's own order (as stored, last first) pairs nothing right.
    ASSERT_TRUE(Load("PO", {{1, 10, "BEG", 0, "", 0},
                            {1, 20, "N1", 0, "", 0},
                            {2, 10, "CTT", 0, "", 0},
                            {2, 20, "N3", 0, "", 0}}))
        << m_messages->AllTexts();
    // Ordered by table, then position. The usage at table 2, position 20 was stored first and
    // still has to come out last, and position 10 has to give Beginning in table 1 but Totals in
    // table 2.
    const std::vector<std::vector<std::string>> expected = {{"1", "10", "BEG", "Beginning"},
                                                            {"1", "20", "N1", "Name"},
                                                            {"2", "10", "CTT", "Totals"},
                                                            {"2", "20", "N3", "Address"}};
    ASSERT_EQ(m_table.GetSize(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(
            (std::vector<std::string>{At(i).Text(Row::kTableItem), At(i).Text(Row::kPositionItem),
                                      At(i).Text(Row::kSegmentItem), At(i).Text(Row::kDescriptionItem)}),
            expected[std::size_t(i)]);
}

TEST_P(StdTXDetailTableTest, UnlimitedNumbersFollowTheirBoxesAndLockWhileChecked) {
    ASSERT_TRUE(Load("PO", {{1, 10, "BEG", 0, "", 0}})) << m_messages->AllTexts();
    // The steps share row 0 and build on one another, so their order cannot be changed. Typing
    // 9999 checks the box; clearing it puts the maximum at 1; checking it brings 9999 back; typing
    // 25 clears it again, although the cell was left locked. The repeat behaves alike with 999999,
    // except that clearing its box gives 0.
    const struct {
        int item;
        const char* typed;
        int numberItem;
        int boxItem;
        const char* number;
        const char* box;
        bool locked;
    } steps[] = {
        {Row::kMaxUseItem, "9999", Row::kMaxUseItem, Row::kUnlimitedUseItem, "9999", "1", true},
        {Row::kUnlimitedUseItem, "0", Row::kMaxUseItem, Row::kUnlimitedUseItem, "1", "0", false},
        {Row::kUnlimitedUseItem, "1", Row::kMaxUseItem, Row::kUnlimitedUseItem, "9999", "1", true},
        {Row::kMaxUseItem, "25", Row::kMaxUseItem, Row::kUnlimitedUseItem, "25", "0", false},
        {Row::kLoopRepeatItem, "999999", Row::kLoopRepeatItem, Row::kUnlimitedRepeatItem, "999999", "1",
         true},
        {Row::kUnlimitedRepeatItem, "0", Row::kLoopRepeatItem, Row::kUnlimitedRepeatItem, "0", "0", false},
        {Row::kUnlimitedRepeatItem, "1", Row::kLoopRepeatItem, Row::kUnlimitedRepeatItem, "999999", "1",
         true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.item) + " " + step.typed);
        Type(0, step.item, step.typed);
        EXPECT_EQ(At(0).Text(step.numberItem), step.number);
        EXPECT_EQ(At(0).Text(step.boxItem), step.box);
        EXPECT_EQ(bool(At(0).GetItemReadOnly(step.numberItem)), step.locked);
    }
    // The other number is left alone; nothing is locked on a page that cannot edit.
    EXPECT_EQ(At(0).Text(Row::kMaxUseItem), "25");
    // With FALSE both numbers are expected to be read-only, the maximum too, although its value is
    // 25 and its box is unchecked.
    At(0).ShowLocks(FALSE);
    EXPECT_TRUE(At(0).GetItemReadOnly(Row::kMaxUseItem));
    EXPECT_TRUE(At(0).GetItemReadOnly(Row::kLoopRepeatItem));
}

TEST_P(StdTXDetailTableTest, TypedSegmentsAreLookedUpInCapitals) {
    ASSERT_TRUE(Load("PO", {{1, 10, "BEG", 0, "", 0}})) << m_messages->AllTexts();
    // Drops what loading may have raised, so the comparisons below see just the messages that
    // typing causes.
    TakeMessages();
    Type(0, Row::kSegmentItem, "n3");
    EXPECT_EQ(At(0).Text(Row::kSegmentItem), "N3");
    EXPECT_EQ(At(0).Text(Row::kDescriptionItem), "Address");
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
    // ZZ1 is not among the segments SetUp stored. The message quotes it in capitals, and the cell
    // and its description are both emptied rather than going back to N3 and Address.
    Type(0, Row::kSegmentItem, "zz1");
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{15202});
    EXPECT_EQ(m_messages->BoxTexts().back(), "15202 - EDI Standard Segment \"ZZ1\" does not exist in EDI "
                                             "standard dictionary \"D1\".  Please specify a "
                                             "different value.");
    EXPECT_EQ(At(0).Text(Row::kSegmentItem), "");
    EXPECT_EQ(At(0).Text(Row::kDescriptionItem), "");
}

TEST_P(StdTXDetailTableTest, TheSaveRefusesWhatTheCompilerCouldNotPlace) {
    // Going up, a level may exceed the line above by one: 0, 1, 2 passes, 0 then 2 gives 15209.
    // Going down, 2, 1, 0 passes. A first row has no line above, so level 3 there gives 15207. In
    // the last case the step from 1 to 2 is allowed, but N3 was opened inside N1 and ended when BG
    // opened at position 30, so position 40 has no open loop to go on with.
    const struct {
        const char* name;
        std::vector<Usage> usages;
        UINT message; // 0: the structure is accepted
        // Stays null for the accepted case, which leaves the loop before the text is read.
        const char* text{};
    } cases[] = {
        {"levels 0, 1, 2, 1, 0 with repeating openers",
         {{1, 10, "BEG", 0, "", 0},
          {1, 20, "N1", 1, "N1", 5},
          {1, 30, "N3", 2, "N3", 1},
          {1, 40, "N3", 1, "N1", 0},
          {1, 50, "CTT", 0, "", 0}},
         0},
        {"a loop id at level 0",
         {{1, 10, "BEG", 0, "", 0}, {1, 20, "N1", 0, "N1", 1}},
         15207,
         "Transaction Detail - Table 1, Position 20 : The Loop Level is invalid."},
        {"level 0 then 2",
         {{1, 10, "BEG", 0, "", 0}, {1, 20, "N1", 2, "N1", 1}},
         15209,
         "Transaction Detail - Table 1, Position 20 : The Loop Level can only be equal to, less than or one "
         "more "
         "than the loop level in the line above."},
        {"a first row at level 3",
         {{1, 10, "N1", 3, "N1", 1}},
         15207,
         "Transaction Detail - Table 1, Position 10 : The Loop Level is invalid."},
        {"a loop opened with repeat 0",
         {{1, 10, "BEG", 0, "", 0}, {1, 20, "N1", 1, "N1", 0}},
         15207,
         "Transaction Detail - Table 1, Position 20 : The Loop Level is invalid."},
        {"a level-2 row reaching back into an ended loop",
         {{1, 10, "N1", 1, "N1", 1},
          {1, 20, "N3", 2, "N3", 1},
          {1, 30, "BEG", 1, "BG", 1},
          {1, 40, "CTT", 2, "N3", 0}},
         15207,
         "Transaction Detail - Table 1, Position 40 : The Loop Level is invalid."},
    };
    int transaction = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new id for each case, T1 to T6, keeps the usages of one case out of the next, since
        // they share one database.
        ASSERT_TRUE(Load("T" + std::to_string(++transaction), c.usages)) << m_messages->AllTexts();
        TakeMessages();
        EXPECT_EQ(m_table.CheckStructure(), c.message == 0);
        if (c.message == 0) {
            EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
            continue;
        }
        // Exactly one message is expected, and its text has to name the offending row's table and
        // position.
        EXPECT_EQ(TakeMessages(), std::vector<UINT>{c.message});
        EXPECT_EQ(m_messages->BoxTexts().back(), std::to_string(c.message) + " - " + c.text);
    }
}

STANDARDS_DB_TEST_SUITE(StdTXDetailTableTest);

} // namespace
