// Without a database: the key under which an export remembers a written header, the key that links a
// comment to its object, and the change notices of saved rows.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "core/ObjectNoticeRoute.h"
#include "core/TypedValue.h"
#include "services/ObjectNotice.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kComment = 5001;
constexpr int kCodeList = 304;
constexpr int kMapHeader = 500;

// A comment kind whose two key fields are exported 8 and 4 characters wide.
class NarrowKeys : public CEDIObject {
public:
    int GetFieldLength(int field, CEDIObRow* row) override {
        return field == 0 ? 8 : field == 1 ? 4 : CEDIObject::GetFieldLength(field, row);
    }
};

template <class Object = CEDIObject> std::unique_ptr<Object> Bound(int type) {
    auto object = std::make_unique<Object>();
    EXPECT_TRUE(object->Init(type));
    EXPECT_TRUE(object->Reset());
    return object;
}

CEDIObRow* RowWith(CEDIObject& object, const std::vector<std::string>& texts) {
    CEDIObRow* row = nullptr;
    EXPECT_TRUE(object.CreateNewRow(row, TRUE));
    for (std::size_t f = 0; f < texts.size(); ++f)
        EXPECT_TRUE(row->SetValue(int(f), tcText, &texts[f], FALSE, TRUE));
    return row;
}

TEST(ExportKey, TypeAndKeyValuesSitAtTheirPositionsAndTheFirstCharacterIsTheLastKeyCharacter) {
    auto object = Bound<NarrowKeys>(kComment);
    struct Case {
        std::vector<std::string> keys;
        std::string expected;
    };
    const Case cases[] = {
        {{"ABC", "12"}, "2500  ABC     12  "},
        // A value longer than its width is cut; the cut end gives the first character.
        {{"ABCDEFGHIJ", "123456"}, "4500  ABCDEFGH1234"},
        {{"LONGNAME", "7"}, "7500  LONGNAME7   "},
    };
    std::string* key = nullptr;
    for (const Case& c : cases) {
        CEDIObRow* row = RowWith(*object, c.keys);
        // The same key text is rebuilt for every record of the run.
        ASSERT_TRUE(row->BuildExportKey(kMapHeader, key));
        EXPECT_EQ(*key, c.expected) << c.keys[0];
        EXPECT_EQ(key->size(), 18u);
    }
    delete key;
}

TEST(ExportKey, CommentLinkKeyIsTheShortNameAndTheKeyText) {
    auto map = Bound(kMapHeader);
    auto comment = Bound(kComment);
    CEDIObRow* row = RowWith(*map, {"ABC"});
    std::vector<void*> values;
    std::vector<int> fields;
    std::vector<int> types;
    ASSERT_TRUE(comment->GetLinkKeyValues(row, values, fields, types));
    EXPECT_EQ(fields, (std::vector<int>{0, 1}));
    EXPECT_EQ(types, (std::vector<int>{tcText, tcText}));
    EXPECT_EQ(FormatTypedValue(tcText, values[0], FALSE), "MAPHEAD");
    EXPECT_EQ(FormatTypedValue(tcText, values[1], FALSE), "ABC");
    FreeTypedValueArray(values, types);
}

class RowNotice : public ::testing::Test {
protected:
    void SetUp() override {
        SetObjectNoticeListener([this](ObjectNotice& notice) {
            const auto& change = *static_cast<const CObjectChange*>(notice.data);
            EXPECT_EQ(notice.kind, DWORD(ObjectNotice::recordChanged));
            EXPECT_EQ(change.m_nObjectType, kCodeList);
            operations.push_back(notice.operation);
            ASSERT_EQ(change.m_keyChanges.size(), 1u);
            oldKeys.push_back(change.m_keyChanges[0]->m_strOldText);
            newKeys.push_back(change.m_keyChanges[0]->m_strNewText);
            changedFields.push_back(change.m_fields);
        });
    }
    void TearDown() override { SetObjectNoticeListener(nullptr); }

    std::vector<LONG> operations;
    std::vector<std::string> oldKeys;
    std::vector<std::string> newKeys;
    std::vector<std::vector<int>> changedFields;
};

TEST_F(RowNotice, SavedNewChangedAndDeletedRowsSendOperationsOneTwoAndFive) {
    auto list = Bound(kCodeList);
    list->SetOperation(CEDIObject::opNew);
    CEDIObRow* row = RowWith(*list, {"CL1"});
    ASSERT_TRUE(list->CommitRows());

    const std::string description = "Colours";
    ASSERT_TRUE(row->SetValue(1, tcText, &description, FALSE, TRUE));
    const std::string renamed = "CL2";
    ASSERT_TRUE(row->SetValue(0, tcText, &renamed, FALSE, TRUE));
    ASSERT_TRUE(list->CommitRows());

    list->SetOperation(CEDIObject::opDelete);
    row->MarkDeleted(TRUE, TRUE);
    ASSERT_TRUE(list->CommitRows());

    EXPECT_EQ(operations, (std::vector<LONG>{1, 2, 5}));
    // The change names the stored key as read and the new one, so a list finds the row it shows.
    EXPECT_EQ(oldKeys[1], "CL1");
    EXPECT_EQ(newKeys[1], "CL2");
    EXPECT_EQ(changedFields[1], (std::vector<int>{0, 1}));
    EXPECT_TRUE(changedFields[2].empty());
}

TEST_F(RowNotice, ImportSavesSendNoNotice) {
    auto list = Bound(kCodeList);
    list->SetOperation(CEDIObject::opImport);
    RowWith(*list, {"CL1"});
    ASSERT_TRUE(list->CommitRows());
    EXPECT_TRUE(operations.empty());
}

} // namespace
