// Stored records read by their names in lists: more names than one statement binds go in several statements,
// every stored record named is delivered once, names not stored are simply absent, and a name is bound as
// a value, never read as SQL.
#include "core/RowsByName.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "tests/core/DbLinkFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCodeList = 304;
constexpr int fListId = 0;
constexpr int fListDescription = 1;

class RowsByName : public DefinedSystemTest {
protected:
    static std::string Text(const CEDIObRow& row, int field) {
        return FormatTypedValue(row.GetColumnType(field), row.GetValue(field), FALSE);
    }
};

TEST_P(RowsByName, ManyNamesGoInSeveralStatementsAndEachStoredRecordComesOnce) {
    CDatabase& db = m_db->Direct();
    const std::size_t stored = kNamesPerStatement * 2 + 10;
    db.BeginTrans();
    for (std::size_t i = 0; i < stored; ++i)
        db.ExecuteSQL("INSERT INTO " + Qualified("EDIPSTD") + " (TBLID, TBLDSC, TBLTYPE) VALUES ('L" +
                      std::to_string(i) + "', 'List " + std::to_string(i) + "', 'V')");
    db.ExecuteSQL("INSERT INTO " + Qualified("EDIPSTD") +
                  " (TBLID, TBLDSC, TBLTYPE) VALUES ('T1', 'x', 'T')");
    db.CommitTrans();
    // Every stored list, a name stored under another kind, names not stored, a name twice and one that
    // would change the statement were it written into it.
    std::vector<std::string> names{"NONE", "T1", "L0", "L0", "L' OR ''='"};
    for (std::size_t i = 1; i < stored; ++i)
        names.push_back("L" + std::to_string(i));

    m_statements.clear();
    EDIObjectContext context{nullptr, m_system.get()};
    std::vector<std::unique_ptr<CEDIObject>> readers;
    std::map<std::string, std::string> read;
    std::size_t delivered = 0;
    ASSERT_TRUE(ReadRowsByName(&context, kCodeList, {}, {}, fListId, names, {fListId, fListDescription},
                               readers,
                               [&](CEDIObRow& row) {
                                   ++delivered;
                                   read[Text(row, fListId)] = Text(row, fListDescription);
                               }))
        << m_messages->AllTexts();
    EXPECT_EQ(m_statements.size(), 3U);
    EXPECT_EQ(delivered, stored);
    ASSERT_EQ(read.size(), stored);
    for (std::size_t i = 0; i < stored; i += 97)
        EXPECT_EQ(read["L" + std::to_string(i)], "List " + std::to_string(i));
    EXPECT_EQ(read.count("T1"), 0U);
}

INSTANTIATE_TEST_SUITE_P(Qualifier, RowsByName, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
