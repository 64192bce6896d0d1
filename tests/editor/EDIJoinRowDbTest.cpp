// Join rows over a stored code list on SQLite, as a detail grid uses them: one join row per entry (5400)
// with the list's header (304) as a descriptive section. Stores run the fields' rules; deleted and re-keyed
// rows reach the database through the object manager's save.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/EDIJoinRow.h"
#include "editor/JoinDataItem.h"
#include "editor/JoinSection.h"
#include "editor/JoinTable.h"
#include "objmgr/EDIObManager.h"
#include "tests/core/DbLinkFixture.h"
#include "tests/core/SchemaProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// The entry grid's row: section 0 the entry, section 1 the list header; items: entry value, entry text and
// the list id.
class CEntryJoinRow : public CEDIJoinRow {
    DECLARE_DYNCREATE(CEntryJoinRow)

public:
    enum { sEntry = 0, sHeader = 1 };
    enum { iValue = 0, iText = 1, iListId = 2 };

    CEntryJoinRow() : CEDIJoinRow(2, 3, RUNTIME_CLASS(CEDIJoinSection), RUNTIME_CLASS(CEDIJoinDataItem)) {}

    void Load(CEDIObRow* entry, BOOL ownsEntry, CEDIObRow* header) {
        AttachSectionRow(sEntry, entry, ownsEntry, TRUE, TRUE);
        AttachSectionRow(sHeader, header, FALSE, TRUE, FALSE);
        BindItem(iValue, sEntry, 1, TRUE);
        BindItem(iText, sEntry, 2, FALSE);
        BindItem(iListId, sHeader, 0, FALSE);
    }
};
IMPLEMENT_DYNCREATE(CEntryJoinRow, CEDIJoinRow)

namespace {

constexpr int kCodeList = 304;
constexpr int kEntryRelation = 1;
enum { fListId = 0, fListDescription = 1, fRecordLength = 4, fListType = 6, fListLocalType = 8 };
using Table = std::vector<std::vector<std::string>>;

class JoinRowSave : public DefinedSystemTest {
protected:
    void SetUp() override {
        DefinedSystemTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_manager = std::make_unique<CEDIObManager>();
        ASSERT_TRUE(m_manager->Init(m_system.get(), kCodeList, nullptr)) << m_messages->AllTexts();
        CEDIObject* list = m_manager->GetObject();
        list->SetOperation(CEDIObject::opNew);
        ASSERT_TRUE(list->Reset());
        ASSERT_TRUE(list->CreateNewRow(m_header, TRUE));
        Set(m_header, fListId, "CL1");
        Set(m_header, fListDescription, "Colours");
        Set(m_header, fListType, "V");
        Set(m_header, fListLocalType, "CH");
        m_entries = m_header->GetChild(TRUE, kEntryRelation, -1, FALSE, nullptr, nullptr);
        ASSERT_NE(m_entries, nullptr) << m_messages->AllTexts();
        for (const char* value : {"RED", "BLUE", "GREEN"})
            AddEntry(value);
        Save();
        ASSERT_EQ(m_table->GetSize(), 3);
    }

    void TearDown() override {
        // The table's rows point into the objects: they go first.
        m_table.reset();
        m_manager.reset();
        DefinedSystemTest::TearDown();
    }

    static void Set(CEDIObRow* row, int field, const std::string& text) {
        ASSERT_TRUE(row->SetValue(field, tcText, &text, TRUE, TRUE)) << field << " " << text;
    }

    // A grid row added by the user: a new entry that its join row owns, with its cells typed in.
    CEntryJoinRow* AddEntry(const std::string& value) {
        CEDIObRow* entry = nullptr;
        EXPECT_TRUE(m_entries->CreateNewRow(entry, TRUE));
        EXPECT_TRUE(m_table->AddRow(RUNTIME_CLASS(CEntryJoinRow)));
        auto* row = static_cast<CEntryJoinRow*>(m_table->GetRowAt(m_table->GetLastIndex()));
        row->Load(entry, TRUE, m_header);
        EXPECT_TRUE(row->SetCellText(CEntryJoinRow::iValue, value, TRUE, TRUE));
        EXPECT_TRUE(row->SetCellText(CEntryJoinRow::iText, "Entry " + value, TRUE, TRUE));
        return row;
    }

    void Save() { ASSERT_TRUE(m_manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts(); }

    Table StoredEntries() {
        return QueryRows(m_db->Direct(), "SELECT ENTRY, FIELD FROM EDIPSTV ORDER BY ENTRY");
    }

    std::unique_ptr<CEDIObManager> m_manager;
    CEDIObRow* m_header = nullptr;
    CEDIObject* m_entries = nullptr;
    std::unique_ptr<CEDIJoinTable> m_table = std::make_unique<CEDIJoinTable>();
};

TEST_P(JoinRowSave, DeletedGridRowsLeaveTheDatabaseAndNewOnesNeverReachIt) {
    AddEntry("CYAN");
    CEntryJoinRow* pink = AddEntry("PINK");
    m_table->GetRowAt(1)->MarkDeleted(); // BLUE, stored
    pink->MarkDeleted();
    // The header is only shown beside each entry: deleting an entry leaves it alone.
    EXPECT_FALSE(m_header->IsGone());
    EXPECT_EQ(pink->GetObject(CEntryJoinRow::iValue), nullptr);

    m_statements.clear();
    Save();
    EXPECT_EQ(StoredEntries(),
              (Table{{"CYAN", "Entry CYAN"}, {"GREEN", "Entry GREEN"}, {"RED", "Entry RED"}}));
    EXPECT_EQ(QueryRows(m_db->Direct(), "SELECT TBLID, TBLDSC FROM EDIPSTD"), (Table{{"CL1", "Colours"}}));
    EXPECT_EQ(std::count_if(m_statements.begin(), m_statements.end(),
                            [](const std::string& sql) { return sql.rfind("DELETE", 0) == 0; }),
              1);

    // After the save the grid drops its deleted rows; the others keep their order.
    m_table->RemoveDeletedRows();
    ASSERT_EQ(m_table->GetSize(), 3);
    EXPECT_EQ(*m_table->GetRowAt(0)->GetCellText(CEntryJoinRow::iValue), "RED");
    EXPECT_EQ(*m_table->GetRowAt(1)->GetCellText(CEntryJoinRow::iValue), "GREEN");
    EXPECT_EQ(*m_table->GetRowAt(2)->GetCellText(CEntryJoinRow::iValue), "CYAN");
}

TEST_P(JoinRowSave, ANewKeyMovesTheEntryToANewRecordOnSave) {
    CEDIJoinRow* red = m_table->GetRowAt(0);
    ASSERT_TRUE(red->CloneItemRow(CEntryJoinRow::iValue));
    ASSERT_TRUE(red->SetCellText(CEntryJoinRow::iValue, "ROSE", TRUE, TRUE));
    Save();
    EXPECT_EQ(StoredEntries(),
              (Table{{"BLUE", "Entry BLUE"}, {"GREEN", "Entry GREEN"}, {"ROSE", "Entry RED"}}));
}

TEST_P(JoinRowSave, ARefusedStoreLeavesTheCellInvalidUntilAnAcceptedOne) {
    CEDIJoinRow* red = m_table->GetRowAt(0);
    std::size_t seen = m_messages->Ids().size();
    EXPECT_FALSE(red->SetCellText(CEntryJoinRow::iValue, "", TRUE, TRUE));
    EXPECT_FALSE(red->IsItemValid(CEntryJoinRow::iValue));
    const std::vector<UINT> ids = m_messages->Ids();
    EXPECT_EQ(std::vector<UINT>(ids.begin() + long(seen), ids.end()), std::vector<UINT>{16011});

    EXPECT_TRUE(red->SetCellText(CEntryJoinRow::iValue, "ROSE", TRUE, TRUE));
    EXPECT_TRUE(red->IsItemValid(CEntryJoinRow::iValue));

    // Key strokes run the field's key rules: the list id takes no blank.
    std::string text = "C L";
    int ch = ' ';
    EXPECT_FALSE(red->CheckKey(CEntryJoinRow::iListId, &text, &ch, 1, 1));
    text = "CL2";
    ch = '2';
    EXPECT_TRUE(red->CheckKey(CEntryJoinRow::iListId, &text, &ch, 2, 2));
}

// The list's length is a small-integer column: 40000 is refused as a grid's cell stores it typed and by the
// save that stores it again, which then writes nothing; the bound is stored.
TEST_P(JoinRowSave, ANumberPastItsColumnIsRefusedAsTypedAndBySaving) {
    const std::size_t seen = m_messages->Ids().size();
    const std::string wide = "40000";
    EXPECT_FALSE(m_header->SetValue(fRecordLength, tcText, &wide, TRUE, TRUE));
    EXPECT_TRUE(m_header->SetValue(fRecordLength, tcText, &wide, FALSE, TRUE));
    EXPECT_FALSE(m_manager->SaveObject(FALSE, FALSE));
    const std::vector<UINT> ids = m_messages->Ids();
    EXPECT_EQ(std::vector<UINT>(ids.begin() + long(seen), ids.end()), (std::vector<UINT>{11033, 11033}));
    EXPECT_EQ(m_messages->TextOf(11033),
              "11033 - The value 40000 of data member \"Length\" is outside -32768 to 32767, the numbers its "
              "column "
              "holds.  The object type is \"Code List\" and the record is \"CL1\".");
    const std::string stored = "SELECT RECLN FROM EDIPSTD";
    EXPECT_NE(QueryRows(m_db->Direct(), stored), (Table{{"40000"}}));

    Set(m_header, fRecordLength, "32767");
    Save();
    EXPECT_EQ(QueryRows(m_db->Direct(), stored), (Table{{"32767"}}));
}

// A number past the value's own 32 bits is refused as it is stored, named as it was typed and with the range
// its column holds, not the 32 bits it could not be stored into.
TEST_P(JoinRowSave, ANumberPastThirtyTwoBitsIsNamedAsTypedWithItsColumnsRange) {
    for (const std::string typed : {"2147483648", "12345678901234567890"}) {
        m_messages->Clear();
        EXPECT_FALSE(m_header->SetValue(fRecordLength, tcText, &typed, FALSE, TRUE));
        EXPECT_EQ(
            m_messages->TextOf(11033),
            "11033 - The value " + typed +
                " of data member \"Length\" is outside -32768 to 32767, the numbers its column holds.  The "
                "object type is \"Code List\" and the record is \"CL1\".");
    }
}

INSTANTIATE_TEST_SUITE_P(Sqlite, JoinRowSave, ::testing::Values(""),
                         [](const auto&) { return std::string("none"); });

} // namespace
