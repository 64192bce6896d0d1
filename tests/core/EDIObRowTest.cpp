// Rows of an object bound without a document: the state word through creation, editing, saving, deleting
// and bringing back, the key values as read, and the texts built from a row.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <sstream>

namespace {

constexpr int kCodeList = 304;
constexpr int kCodeListEntry = 5400;
// A kind that has no object class of its own.
constexpr int kTransactionDetail = 5301;

// A bound object whose every field is bound, as after a reset.
std::unique_ptr<CEDIObject> BoundObject(int type) {
    auto object = std::make_unique<CEDIObject>();
    EXPECT_TRUE(object->Init(type));
    EXPECT_TRUE(object->Reset());
    return object;
}

CEDIObRow* NewRow(CEDIObject& object) {
    CEDIObRow* row = nullptr;
    EXPECT_TRUE(object.CreateNewRow(row, TRUE));
    return row;
}

void Set(CEDIObRow* row, int field, const std::string& text) {
    ASSERT_TRUE(row->SetValue(field, tcText, &text, FALSE, TRUE));
}

std::string Text(const void* value) {
    return value ? FormatTypedValue(tcText, value, FALSE) : "<none>";
}

TEST(EDIObRow, NewRowIsWrittenWholeAndTakesItsKeysAsReadWhenSaved) {
    auto object = BoundObject(kCodeList);
    CEDIObRow* row = NewRow(*object);
    EXPECT_EQ(row->GetState(), CEDIObRow::kNew | CEDIObRow::kClean);
    for (int field = 0; field < object->GetFieldCount(); ++field)
        EXPECT_TRUE(row->IsColumnModified(field)) << field;
    EXPECT_TRUE(object->IsModified());

    Set(row, 0, "CL1");
    EXPECT_EQ(row->GetState(), CEDIObRow::kNew | CEDIObRow::kModified);
    // A new row has no stored key yet: its key as read is its current value.
    EXPECT_EQ(Text(row->GetOriginalValue(0)), "CL1");

    ASSERT_TRUE(object->CommitRows());
    EXPECT_EQ(row->GetState(), CEDIObRow::kClean);
    EXPECT_TRUE(row->IsColumnUnchanged(0));
    EXPECT_FALSE(object->IsModified());

    // A changed key keeps the stored key as read, so the update finds the stored record (rename).
    Set(row, 0, "CL2");
    EXPECT_EQ(Text(row->GetValue(0)), "CL2");
    EXPECT_EQ(Text(row->GetOriginalValue(0)), "CL1");
    EXPECT_EQ(row->GetOriginalValue(1), nullptr); // not a key field
    EXPECT_TRUE(row->IsColumnModified(0));
    EXPECT_FALSE(row->IsColumnModified(1));

    row->ClearModified();
    EXPECT_EQ(row->GetState(), CEDIObRow::kClean);
    EXPECT_TRUE(row->IsColumnUnchanged(0));
}

TEST(EDIObRow, DeletedRowIsExcludedAfterTheSaveAndComesBackAsANewCopy) {
    auto object = BoundObject(kCodeList);
    CEDIObRow* row = NewRow(*object);
    Set(row, 0, "CL1");
    ASSERT_TRUE(object->CommitRows());

    row->MarkDeleted(TRUE, TRUE);
    EXPECT_TRUE(row->IsGone());
    EXPECT_FALSE(row->IsExcluded());
    row->MarkDeleted(FALSE, FALSE);
    EXPECT_FALSE(row->IsGone());

    row->MarkDeleted(TRUE, TRUE);
    ASSERT_TRUE(object->CommitRows());
    EXPECT_TRUE(row->IsExcluded());
    EXPECT_FALSE(row->IsModified());
    // A later save leaves it alone.
    ASSERT_TRUE(row->AcceptChanges());
    EXPECT_TRUE(row->IsExcluded());

    row->MarkAsCopy();
    EXPECT_FALSE(row->IsExcluded());
    EXPECT_TRUE(row->IsNew());
    EXPECT_TRUE(row->IsModified());
    for (int field = 0; field < object->GetFieldCount(); ++field)
        EXPECT_TRUE(row->IsColumnModified(field)) << field;
}

TEST(EDIObRow, ClearEmptiesAndCopyTakesValuesAndColumnStates) {
    auto object = BoundObject(kCodeListEntry);
    CEDIObRow* first = NewRow(*object);
    Set(first, 0, "CL1");
    Set(first, 1, "RED");
    ASSERT_TRUE(object->CommitRows());
    Set(first, 2, "Red as a rose");

    CEDIObRow* second = object->NewRow();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->HasData());
    ASSERT_TRUE(second->CopyFrom(*first));
    EXPECT_TRUE(second->IsModified());
    EXPECT_EQ(Text(second->GetValue(2)), "Red as a rose");
    EXPECT_TRUE(second->IsColumnModified(2));
    EXPECT_FALSE(second->IsColumnModified(1));

    first->Clear();
    EXPECT_FALSE(first->HasData());
    EXPECT_EQ(Text(first->GetValue(1)), "");
    EXPECT_TRUE(first->IsColumnUnchanged(2));
}

TEST(EDIObRow, KeyTextAndDumpNameTheRow) {
    auto object = BoundObject(kCodeListEntry);
    CEDIObRow* row = NewRow(*object);
    Set(row, 0, "ABC");
    Set(row, 1, "12");
    EXPECT_EQ(object->GetKeyText(row), "ABC  12");
    EXPECT_EQ(row->FindFieldByKeyword("VAR1"), 1);
    EXPECT_EQ(row->FindFieldByKeyword("VAR"), -1);

    std::ostringstream dump;
    row->Dump(dump);
    EXPECT_EQ(dump.str().rfind("Object ID: 5400 <" + object->GetTypeName() + ">\n", 0), 0u) << dump.str();
    EXPECT_NE(dump.str().find(": ABC\n"), std::string::npos) << dump.str();
}

TEST(EDIObRow, DeletingRowsDetachesThemFromTheirObject) {
    auto object = BoundObject(kCodeList);
    CEDIObRow* first = NewRow(*object);
    NewRow(*object);
    object->SetCurrentRow(first);
    delete first;
    EXPECT_EQ(object->GetRowCount(), 1);
    EXPECT_EQ(object->GetCurrentRow(), nullptr);
    object->FreeRows();
    EXPECT_EQ(object->GetRowCount(), 0);
}

// A row keeps its values, its keys as read, its column states and its child objects side by side in one
// block: writing any of them must leave the others as they were, for kinds of text and number fields, of
// one and of two key fields, with and without relations.
TEST(EDIObRow, ValuesKeysColumnStatesAndChildrenOfARowStayApart) {
    constexpr int kMapNodes = 5507;
    constexpr int kMapCommands = 5508;
    for (const int kind : {kCodeList, kCodeListEntry, kMapNodes, kMapCommands}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        auto object = BoundObject(kind);
        CEDIObRow* row = NewRow(*object);
        const int fields = object->GetFieldCount();
        // A digit is a value of every field's type; a value of its own, written alike, shows what the row's
        // value is to show.
        const auto text = [](int field, int round) { return std::to_string((field + round) % 10); };
        const auto written = [&](int field, int round) {
            const int type = object->GetFieldType(field);
            const std::string digit = text(field, round);
            void* own = AllocTypedValue(type, object->GetValueLength(field));
            EXPECT_TRUE(ConvertTypedValue(type, own, tcText, &digit));
            const std::string shown = FormatTypedValue(type, own, FALSE);
            FreeTypedValue(type, own);
            return shown;
        };
        for (int field = 0; field < fields; ++field)
            Set(row, field, text(field, 1));
        ASSERT_TRUE(object->CommitRows());
        std::vector<int> keys;
        ASSERT_TRUE(row->GetKeyFields(keys));
        ASSERT_FALSE(keys.empty());
        for (int key : keys)
            Set(row, key, text(key, 2));
        for (int field = 0; field < fields; ++field) {
            const bool key = std::find(keys.begin(), keys.end(), field) != keys.end();
            EXPECT_EQ(FormatTypedValue(object->GetFieldType(field), row->GetValue(field), FALSE),
                      written(field, key ? 2 : 1))
                << field;
            EXPECT_EQ(row->IsColumnModified(field), key) << field;
            if (key)
                EXPECT_EQ(FormatTypedValue(object->GetFieldType(field), row->GetOriginalValue(field), FALSE),
                          written(field, 1))
                    << field;
        }
        for (int relation = 0; relation < object->GetRelationCount(); ++relation)
            EXPECT_EQ(row->GetChild(FALSE, relation, -1, FALSE, nullptr, nullptr), nullptr) << relation;
    }
}

TEST(EDIObject, FactoryCreatesTheBaseObjectForKindsWithoutAClass) {
    std::unique_ptr<CEDIObject> object(CreateEDIObject(kTransactionDetail));
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, "CEDIObject");
    EXPECT_TRUE(object->Init(kTransactionDetail));
    EXPECT_EQ(object->GetRoot(), object.get());
    EXPECT_FALSE(object->Init(99)); // no such type
}

} // namespace
