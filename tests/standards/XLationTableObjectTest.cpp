// Code lists and translation tables on a stored system: one name across the three kinds, the export fields
// computed from a table's row, and the entry lengths an export takes from each entry's own table.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "standards/StandardsKinds.h"
#include "tests/standards/StandardsDbFixture.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// Reads text fields back from a row for the tests below, which write their tables straight into
// the database and then work on them through the object classes.
class XLationTableDb : public StandardsDbTest {
protected:
    // GetValue hands back an untyped pointer, so the cast holds only for fields kept as
    // std::string; number fields need their own reader. A null value becomes "(null)", which makes
    // a failed comparison readable instead of dereferencing a null pointer.
    std::string Text(CEDIObRow* row, int field) {
        const void* value = row->GetValue(field);
        return value ? *static_cast<const std::string*>(value) : std::string("(null)");
    }
};

// One table of each kind is stored, then a new row of another kind tries its name. The stored
// letters T, R and V correspond to the forward, reverse and code list kinds named in the messages.
// "FWD" is accepted beside the stored "FWD1", so the look-up has to compare whole names, not
// prefixes.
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
        // An empty kindFound marks an accepted name and drives three expectations: the return
        // value, the message list and whether a text is looked at.
        const bool refused = *c.kindFound != '\0';
        EXPECT_EQ(manager->GetObject()->ValidateRow(row), refused ? FALSE : TRUE);
        // The accepted cases run after refused ones and expect an empty list, so this call has to
        // hand over the messages and clear them. The texts must outlast it, since BoxTexts is read
        // afterwards and its last entry is the one for this case.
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
    // Pasted between quotes in a plain comparison, this name would read 'A' OR ''='' and match
    // each stored row. Being accepted without a message shows that it was compared as one value.
    Set(row, stdkind::kTableNameField, "A' OR ''='");
    EXPECT_TRUE(manager->GetObject()->ValidateRow(row));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

// Several new code lists are validated in one go. The number of statements must stay the same
// however many names there are, and the refusal must follow the order of the rows.
TEST_P(XLationTableDb, ManyNewNamesAreLookedUpOnceAndTheFirstTakenIsRefused) {
    Writer().WriteTable("FWD1", "T", 34, 34, 1);
    Writer().WriteTable("REV1", "R", 34, 34, 1);
    // The second case holds two taken names, REV1 before FWD1. Just one message is expected, for
    // REV1, so the row order decides and not the order in which the other kinds are looked up.
    const struct {
        std::vector<const char*> names;
        const char* refused; // nullptr: all accepted
        const char* kindFound;
    } cases[] = {{{"FREE1", "FREE2", "FREE3"}, nullptr, ""},
                 {{"FREE1", "REV1", "FWD1"}, "REV1", "Reverse Translation"},
                 {{"FWD1", "FREE2"}, "FWD1", "Forward Translation"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.front());
        CEDIObRow* row = nullptr;
        auto manager = NewObject(stdkind::kCodeList, row);
        ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
        CEDIObject& lists = *manager->GetObject();
        Set(row, stdkind::kTableNameField, c.names.front());
        // NewObject already supplied the first row, so creation starts at index 1. CreateNewRow
        // must leave row pointing at the new row, or the next Set would overwrite the name before
        // it.
        for (std::size_t i = 1; i < c.names.size(); ++i) {
            ASSERT_TRUE(lists.CreateNewRow(row, TRUE));
            Set(row, stdkind::kTableNameField, c.names[i]);
        }
        // Drops the statements run while the object and its rows were set up, so that the count
        // below covers ValidateAll alone.
        m_statements.clear();
        EXPECT_EQ(lists.ValidateAll(), c.refused ? FALSE : TRUE);
        // One look-up per other kind for all the names, not one per name.
        EXPECT_EQ(m_statements.size(), 2U);
        EXPECT_EQ(TakeMessages(), c.refused ? std::vector<UINT>{11652} : std::vector<UINT>{});
        if (c.refused) {
            const std::string text = m_messages->BoxTexts().back();
            EXPECT_NE(text.find(std::string("Object name: ") + c.refused + "."), std::string::npos) << text;
            EXPECT_NE(text.find(std::string("Object type: ") + c.kindFound + "."), std::string::npos) << text;
        }
    }
}

// The stored row holds only the name, kind and lengths; the authority, ids and offsets checked
// here are expected to be worked out when the row's values are fetched.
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
    // Number fields are read as LONG. A missing value becomes -1, which no expectation uses, so it
    // can't pass for the valid offset 0.
    const auto number = [&](int field) {
        const void* value = row->GetValue(field);
        return value ? long(*static_cast<const LONG*>(value)) : -1L;
    };
    EXPECT_EQ(number(stdkind::kFirstOffsetField), 0);
    // The second field starts right after the first: offset 0 plus the first length 12 gives 12.
    // The second length, 40, plays no part.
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
    // Export and import take the lengths stored with the named table. Opening gives 35 and 63 even
    // for ABC, which is stored with 5 and 7, and a table that isn't stored gives the same 35 and
    // 63 while exporting.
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
        // The same row is reused with another table name each time, so the lengths must follow the
        // name it holds now. A length remembered per row or per object from an earlier case would
        // fail here.
        Set(row, stdkind::kEntryTableField, c.table);
        EXPECT_EQ(entries.GetFieldLength(stdkind::kEntryValueField, row), c.value);
        EXPECT_EQ(entries.GetFieldLength(stdkind::kEntryTextField, row), c.text);
        EXPECT_EQ(entries.GetFieldLength(stdkind::kEntryTableField, row), 8);
    }
}

// Validation of imported entries needs the lengths of each entry's table. Three rows naming three
// tables, one of them not stored, must cost a single statement.
TEST_P(XLationTableDb, ImportedEntriesOfManyTablesReadTheirLengthsOnce) {
    Writer().WriteTable("AB", "V", 10, 20, 1);
    Writer().WriteTable("ABC", "V", 5, 7, 1);
    CEDIObRow* row = nullptr;
    auto manager = NewObject(stdkind::kCodeListEntry, row);
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    CEDIObject& entries = *manager->GetObject();
    entries.SetOperation(CEDIObject::opImport);
    // Each value as long as its own table allows: 10 for AB, 5 for ABC, the column's 35 for a table not
    // stored; then one character more for ABC.
    const std::pair<const char*, std::string> values[] = {
        {"AB", std::string(10, 'A')}, {"ABC", std::string(5, 'B')}, {"NOTABLE", std::string(35, 'C')}};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        if (i > 0)
            ASSERT_TRUE(entries.CreateNewRow(row, TRUE));
        Set(row, stdkind::kEntryTableField, values[i].first);
        Set(row, stdkind::kEntryValueField, values[i].second);
        Set(row, stdkind::kEntryTextField, "T");
    }
    m_statements.clear();
    EXPECT_TRUE(entries.ValidateModifiedFields()) << m_messages->AllTexts();
    // One statement covers AB, ABC and NOTABLE together; reading the lengths row by row would give
    // more.
    EXPECT_EQ(m_statements.size(), 1U);
    // Rows count from 0, so this is the ABC entry. Six characters exceed its 5 but would fit AB's
    // 10, so the failure also shows that the limit comes from the entry's own table.
    Set(entries.GetRow(1), stdkind::kEntryValueField, std::string(6, 'B'));
    EXPECT_FALSE(entries.ValidateModifiedFields());
    EXPECT_FALSE(TakeMessages().empty());
}

STANDARDS_DB_TEST_SUITE(XLationTableDb);

} // namespace
