// The stored-query object: an imported record of a built-in query is not written, any other is.
#include "objmgr/CfgQueryObject.h"
#include "core/EDIObRow.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Tries the import rules of the object behind kind 4, with no system opened: the factory creates
// it, Init and Reset prepare it, and one new row is refilled with each case. One test reads from
// keepRow, after DeleteMemberRows, whether the row would be written; the other runs ValidateRow on
// the same texts under two operations.
constexpr int kQueryKind = 4;

struct ImportCase {
    LONG type;
    const char* name;
    bool written;
};

TEST(CfgQueryObject, ImportKeepsBuiltInQueries) {
    // Type and name decide together: TP Receive Usages is built in under 203 and an ordinary name
    // under 202. For 703 and 5506 even a made-up name is held back.
    const ImportCase cases[] = {
        {203, "TP Receive Usages", false},
        {203, "My usages", true},
        {202, "TP Send Usages", false},
        {202, "TP Receive Usages", true},
        {601, "Find", false},
        {601, "Mine", true},
        {703, "Anything", false},
        {706, "Anything", true},
        {5506, "X", false},
        {304, "All", true},
    };
    std::unique_ptr<CEDIObject> object(CreateEDIObject(kQueryKind));
    ASSERT_NE(dynamic_cast<CCfgQueryObject*>(object.get()), nullptr);
    ASSERT_TRUE(object->Init(kQueryKind));
    ASSERT_TRUE(object->Reset());
    CEDIObRow* row = nullptr;
    ASSERT_TRUE(object->CreateNewRow(row, TRUE));
    object->SetCurrentRow(row);
    for (const ImportCase& c : cases) {
        const std::string name = c.name;
        ASSERT_TRUE(row->SetValue(object->FindField(0), tcSmallInt, &c.type, FALSE, TRUE));
        ASSERT_TRUE(row->SetValue(object->FindField(1), tcText, &name, FALSE, TRUE));
        // Starts TRUE, so a FALSE comes from the call; the return value is TRUE both ways and says
        // nothing about the row.
        BOOL keepRow = TRUE;
        EXPECT_TRUE(object->DeleteMemberRows(TRUE, keepRow));
        EXPECT_EQ(keepRow != FALSE, c.written) << c.type << " " << c.name;
    }
}

// An imported query must run as it stands: each of its SQL texts one statement or one clause; the query
// editor's own saves are not judged here.
TEST(CfgQueryObject, AnImportedQueryRunsOnlySingleStatements) {
    // A semicolon inside quotes, as in 'A;B', is part of a value and passes; outside quotes a
    // semicolon or a -- comment is refused.
    const struct {
        int field;
        const char* text;
        bool importable;
    } cases[] = {
        {4, "SELECT TBLID FROM EDIPSTD", true},
        {4, "SELECT 1; DELETE FROM EDIPSTD", false},
        {5, "TBLID = 'A;B'", true},
        {5, "TBLID = 'A' -- rest", false},
        {6, "TBLID DESC", true},
        {6, "TBLID) ; DROP TABLE EDIPSTD; (", false},
    };
    std::unique_ptr<CEDIObject> object(CreateEDIObject(kQueryKind));
    ASSERT_TRUE(object->Init(kQueryKind));
    ASSERT_TRUE(object->Reset());
    CEDIObRow* row = nullptr;
    ASSERT_TRUE(object->CreateNewRow(row, TRUE));
    for (const auto& c : cases) {
        const std::string text = c.text;
        const std::string none;
        // Fills all three text fields, two of them with an empty string, so no text of the case
        // before decides this one.
        for (int field : {4, 5, 6})
            ASSERT_TRUE(row->SetValue(object->FindField(field), tcText, field == c.field ? &text : &none,
                                      FALSE, TRUE));
        object->SetOperation(CEDIObject::opImport);
        EXPECT_EQ(object->ValidateRow(row) != FALSE, c.importable) << c.text;
        object->SetOperation(CEDIObject::opNew);
        EXPECT_TRUE(object->ValidateRow(row)) << c.text;
    }
}

} // namespace
