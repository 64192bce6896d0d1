// Code lists and translation tables on a stored system: one name across the three kinds, the export fields
// computed from a table's row, and the entry lengths an export takes from each entry's own table.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "standards/StandardsKinds.h"
#include "tests/standards/StandardsDbFixture.h"

#include <gtest/gtest.h>

namespace {

class XLationTableDb : public StandardsDbTest {
protected:
    std::string Text(CEDIObRow* row, int field) {
        const void* value = row->GetValue(field);
        return value ? *static_cast<const std::string*>(value) : std::string("(null)");
    }
};

TEST_P(XLationTableDb, ANameTakenByAnotherTableKindIsRefusedNamingThatKind) {
    Writer().WriteTable("FWD1", "T", 34, 34, 1);
    Writer().WriteTable("REV1", "R", 34, 34, 1);
    Writer().WriteTable("CODES1", "V", 5, 63, 1);
    const struct {
        int kind;
        const char* name;
        const char* kindFound; // empty: accepted
    } cases[] = {{stdkind::kCodeList, "FWD1", "Forward Translation"},
                 {stdkind::kCodeList, "REV1", "Reverse Translation"},
                 {stdkind::kForwardTable, "CODES1", "Code List"},
                 {stdkind::kForwardTable, "REV1", "Reverse Translation"},
                 {stdkind::kReverseTable, "FWD1", "Forward Translation"},
                 {stdkind::kReverseTable, "CODES1", "Code List"},
                 {stdkind::kCodeList, "FREE", ""},
                 {stdkind::kCodeList, "FWD", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.name);
        CEDIObRow* row = nullptr;
        auto manager = NewObject(c.kind, row);
        ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
        Set(row, stdkind::kTableNameField, c.name);
        const bool refused = *c.kindFound != '\0';
        EXPECT_EQ(manager->GetObject()->ValidateRow(row), refused ? FALSE : TRUE);
        EXPECT_EQ(TakeMessages(), refused ? std::vector<UINT>{11652} : std::vector<UINT>{});
        if (refused) {
            const std::string text = m_messages->BoxTexts().back();
            EXPECT_NE(text.find(std::string("Object name: ") + c.name + "."), std::string::npos) << text;
            EXPECT_NE(text.find(std::string("Object type: ") + c.kindFound + "."), std::string::npos) << text;
            EXPECT_NE(text.find("System: SYSA."), std::string::npos) << text;
        }
    }
    // The name reaches the look-up bound: a quote in it is a character like any other.
    CEDIObRow* row = nullptr;
    auto manager = NewObject(stdkind::kCodeList, row);
    Set(row, stdkind::kTableNameField, "A' OR ''='");
    EXPECT_TRUE(manager->GetObject()->ValidateRow(row));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

TEST_P(XLationTableDb, ExportFieldsAreComputedFromTheRow) {
    Writer().WriteTable("FWD1", "T", 12, 40, 0);
    auto manager = Selected(stdkind::kForwardTable, "FWD1");
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    CEDIObject& table = *manager->GetObject();
    ASSERT_TRUE(table.OpenForEdit()) << m_messages->AllTexts();
    CEDIObRow* row = table.GetCurrentRow();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(table.FetchRowValues(row)) << m_messages->AllTexts();
    EXPECT_EQ(Text(row, stdkind::kPublicAuthorityField), "ALL");
    EXPECT_EQ(Text(row, stdkind::kKeyIdField), "ENTRY");
    EXPECT_EQ(Text(row, stdkind::kFirstIdField), "ENTRY");
    EXPECT_EQ(Text(row, stdkind::kSecondIdField), "FIELD");
    const auto number = [&](int field) {
        const void* value = row->GetValue(field);
        return value ? long(*static_cast<const LONG*>(value)) : -1L;
    };
    EXPECT_EQ(number(stdkind::kFirstOffsetField), 0);
    EXPECT_EQ(number(stdkind::kSecondOffsetField), 12);
}

TEST_P(XLationTableDb, EntryLengthsFollowEachEntrysOwnTableWhileExporting) {
    // "AB" is a prefix of "ABC": each keeps its own lengths.
    Writer().WriteTable("AB", "V", 10, 20, 1);
    Writer().WriteTable("ABC", "V", 5, 7, 1);
    CEDIObRow* row = nullptr;
    auto manager = NewObject(stdkind::kCodeListEntry, row);
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    CEDIObject& entries = *manager->GetObject();
    const struct {
        int operation;
        const char* table;
        int value, text;
    } cases[] = {{CEDIObject::opExport, "AB", 10, 20}, {CEDIObject::opExport, "ABC", 5, 7},
                 {CEDIObject::opImport, "AB", 10, 20}, {CEDIObject::opImport, "ABC", 5, 7},
                 {CEDIObject::opOpen, "ABC", 35, 63},  {CEDIObject::opExport, "NOTABLE", 35, 63}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.operation) + " " + c.table);
        entries.SetOperation(c.operation);
        Set(row, stdkind::kEntryTableField, c.table);
        EXPECT_EQ(entries.GetFieldLength(stdkind::kEntryValueField, row), c.value);
        EXPECT_EQ(entries.GetFieldLength(stdkind::kEntryTextField, row), c.text);
        EXPECT_EQ(entries.GetFieldLength(stdkind::kEntryTableField, row), 8);
    }
}

STANDARDS_DB_TEST_SUITE(XLationTableDb);

} // namespace
