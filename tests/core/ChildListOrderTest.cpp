// A child relation read for a list: one that sorts itself asks the database for no order, and leaves the
// relation's own query (its order) for the next read; the texts of several fields come as rows show them. On
// SQLite (db) and on the PostgreSQL test server (pg).
#include "core/EDIDatabase.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "objmgr/EDIObManager.h"
#include "tests/core/SharedSystemFixture.h"
#include "tests/support/RootObjects.h"

#include <algorithm>
#include <unistd.h>

namespace {

// The code list row lies in EDIPSTD and is read as object type 304. Its entries lie in EDIPSTV and
// are reached through relation 1.
constexpr int kCodeList = 304;
constexpr int kEntryRelation = 1;
constexpr int kEntryField = 1;

// Holds one code list row with three entries and records each statement that touches the entry
// table. A test can thus check both the values it got and whether the database was asked to sort
// them.
class ChildListOrder : public SharedSystemTest {
protected:
    void SetUp() override {
        SharedSystemTest::SetUp();
        // A skip or a failed assertion in the base setup only leaves that function, so it has to
        // be checked here before the shared database is used.
        if (IsSkipped() || HasFailure())
            return;
        // The process id makes the name differ between test processes that run at the same time.
        m_system = m_shared->Connect("ord" + std::to_string(getpid()));
        ASSERT_NE(m_system, nullptr) << m_messages->AllTexts();
        Execute("INSERT INTO " + Table("EDIPSTD") +
                " (TBLID, TBLDSC, TBLTYPE, LOGLOCK) VALUES ('CL1', 'Colours', 'V', '')");
        // The entries go in unsorted on purpose. A result of BLUE, GREEN, RED then cannot simply
        // be the order of insertion.
        for (const char* entry : {"RED", "BLUE", "GREEN"})
            Execute("INSERT INTO " + Table("EDIPSTV") + " (TBLID, ENTRY, FIELD) VALUES ('CL1', '" + entry +
                    "', 'colour')");
        m_manager = std::make_unique<CEDIObManager>();
        ASSERT_TRUE(m_manager->Init(m_system.get(), kCodeList, nullptr)) << m_messages->AllTexts();
        ASSERT_TRUE(OpenOnFirstField(*m_manager->GetObject(), "CL1")) << m_messages->AllTexts();
        CEDIObRow* row = nullptr;
        ASSERT_TRUE(m_manager->GetObject()->ReadFirstRow(row, FALSE, TRUE)) << m_messages->AllTexts();
        ASSERT_NE(row, nullptr);
        // The fixture takes over the row, and the tests reach its children through it.
        m_codeList.reset(row);
        // The observer is installed last, so the setup's own statements are not recorded. It
        // captures this fixture and therefore has to be removed before the fixture goes away.
        m_system->GetDatabaseFor(kCodeList)->SetStatementObserver([this](const std::string& sql) {
            if (sql.find("EDIPSTV") != std::string::npos)
                m_entryReads.push_back(sql);
        });
    }
    void TearDown() override {
        // This also runs when the setup stopped early, when the system may still be null. The
        // observer goes first, then the row, the manager and the system, so each object is
        // released before the one it was obtained from.
        if (m_system)
            m_system->GetDatabaseFor(kCodeList)->SetStatementObserver(nullptr);
        m_codeList.reset();
        m_manager.reset();
        m_system.reset();
        SharedSystemTest::TearDown();
    }

    std::string Table(const std::string& name) { return m_shared->Db().Qualified(name); }
    void Execute(const std::string& sql) { m_shared->Db().Direct().ExecuteSQL(sql); }
    CEDIObRow& CodeList() { return *m_codeList; }
    // Judges the newest recorded statement only, so it must be asked directly after the read in
    // question. With nothing recorded the answer is false.
    bool LastReadOrdered() const {
        return !m_entryReads.empty() && m_entryReads.back().find("ORDER BY") != std::string::npos;
    }

    std::unique_ptr<CEDILogicalDB> m_system;
    std::unique_ptr<CEDIObManager> m_manager;
    std::unique_ptr<CEDIObRow> m_codeList;
    std::vector<std::string> m_entryReads;
};

TEST_F(ChildListOrder, TextsForASortingListComeUnorderedAndTheNextReadIsOrderedAgain) {
    std::vector<std::string> texts;
    ASSERT_TRUE(CodeList().GetChildColumnValues(kEntryRelation, texts, kEntryField, -1, FALSE, nullptr, nullptr,
                                                ListOrder::any))
        << m_messages->AllTexts();
    EXPECT_FALSE(LastReadOrdered()) << m_entryReads.back();
    // Without an order the texts may come in any sequence, so the test sorts them as a sorting
    // list would do.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"BLUE", "GREEN", "RED"}));

    // Emptied so that the second comparison sees the texts of the second read alone.
    texts.clear();
    // The order argument is left out here. The read must come back sorted, which shows that the
    // unordered read before it did not change the relation's query for good.
    ASSERT_TRUE(CodeList().GetChildColumnValues(kEntryRelation, texts, kEntryField, -1, FALSE, nullptr, nullptr))
        << m_messages->AllTexts();
    EXPECT_TRUE(LastReadOrdered()) << m_entryReads.back();
    EXPECT_EQ(texts, (std::vector<std::string>{"BLUE", "GREEN", "RED"}));
}

// Several fields' texts, read many records a fetch, come record by record as rows read one at a time show
// them: entries with and without a description, more than a few blocks of them, in the relation's order.
TEST_F(ChildListOrder, TextsOfSeveralFieldsComeAsTheRowsShowThem) {
    // Adds E1001 to E1600 in one statement. Starting above 1000 keeps the numbers at four digits,
    // so that text order equals number order, and every seventh entry has a null description.
    std::string insert = "INSERT INTO " + Table("EDIPSTV") + " (TBLID, ENTRY, FIELD) VALUES ";
    for (int entry = 1; entry <= 600; ++entry)
        insert += std::string(entry > 1 ? "," : "") + "('CL1', 'E" + std::to_string(1000 + entry) + "', " +
                  (entry % 7 == 0 ? std::string("NULL") : "'entry " + std::to_string(entry) + "'") + ")";
    Execute(insert);
    constexpr int kDescriptionField = 2;

    CEDIObject* child = nullptr;
    std::vector<std::vector<std::string>> records;
    // The call fills in the child object, which is used again below for the second read and for
    // the types of its fields.
    ASSERT_TRUE(CodeList().GetChildColumnTexts(kEntryRelation, child, {kEntryField, kDescriptionField}, records,
                                               -1, FALSE, nullptr, nullptr))
        << m_messages->AllTexts();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(LastReadOrdered()) << m_entryReads.back();

    std::vector<CEDIObRow*> rows;
    ASSERT_TRUE(CodeList().ReadChildRows(kEntryRelation, child, rows, -1, FALSE, nullptr, nullptr))
        << m_messages->AllTexts();
    std::vector<std::vector<std::string>> shown;
    // The second read gives one row object per entry. Each is turned into text with the field's
    // own type and then deleted, as the rows belong to the caller.
    for (CEDIObRow* row : rows) {
        shown.push_back({FormatTypedValue(child->GetFieldType(kEntryField), row->GetValue(kEntryField), FALSE),
                         FormatTypedValue(child->GetFieldType(kDescriptionField),
                                          row->GetValue(kDescriptionField), FALSE)});
        delete row;
    }
    // 600 new entries and the 3 of the setup. The check must stop the test on a mismatch, as
    // single records are indexed below.
    ASSERT_EQ(records.size(), 603u);
    EXPECT_EQ(records, shown);
    // Comparing both reads with each other would not notice an error common to both, so two
    // records are also checked against fixed texts.
    EXPECT_EQ(records.front(), (std::vector<std::string>{"BLUE", "colour"}));
    // BLUE sorts first at index 0 and E1001 follows at 1, so index 7 is E1007. Its null
    // description has to appear as an empty text.
    EXPECT_EQ(records[7], (std::vector<std::string>{"E1007", ""}));
}

TEST_F(ChildListOrder, RowsReadInAnyOrderLeaveTheChildsOwnOrderForItsNextOpen) {
    CEDIObject* child = nullptr;
    std::vector<CEDIObRow*> rows;
    ASSERT_TRUE(CodeList().ReadChildRows(kEntryRelation, child, rows, -1, FALSE, nullptr, nullptr, ListOrder::any))
        << m_messages->AllTexts();
    EXPECT_FALSE(LastReadOrdered()) << m_entryReads.back();
    // Only the count is checked, since the sequence of an unordered read is not defined.
    EXPECT_EQ(rows.size(), 3u);
    // The rows belong to the caller and are not needed further, as only the statement matters
    // here.
    for (CEDIObRow* row : rows)
        delete row;

    // The same child object opened again for the relation's own use reads in its order.
    ASSERT_NE(CodeList().OpenChild(kEntryRelation, -1, TRUE, nullptr, nullptr, TRUE), nullptr)
        << m_messages->AllTexts();
    EXPECT_TRUE(LastReadOrdered()) << m_entryReads.back();
}

} // namespace
