// The system record of the version table read through the object factory's class for object type 800: its
// data field comes back padded to 60 characters, on SQLite and on PostgreSQL.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/EDIVLObject.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "tests/core/DbLinkFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int kSystemRecord = 800;

class VersionRecord : public DefinedSystemTest {
protected:
    // The data field of the version row as the object reads it.
    std::string ReadData(const std::string& stored) {
        m_db->Direct().ExecuteSQL("UPDATE " + Qualified("EDIPSVL") + " SET SYSDATA = '" + stored +
                                  "' WHERE SYSKEY = 'V'");
        // What the object keeps pointers to is declared first, so that it outlives the object.
        EDIObjectContext context{nullptr, m_system.get()};
        const std::string key = "V";
        const std::vector<const void*> values{&key};
        const std::vector<int> fields{0};
        const std::vector<int> types{tcText};
        std::unique_ptr<CEDIObject> object(CreateEDIObject(kSystemRecord));
        EXPECT_NE(dynamic_cast<CEDIVLObject*>(object.get()), nullptr);
        CEDIObRow* row = nullptr;
        if (!object->Create(&context, kSystemRecord, nullptr, nullptr, FALSE) ||
            !object->Open(&values, &fields, &types, nullptr, nullptr, nullptr, TRUE, TRUE, TRUE, TRUE) ||
            !object->ReadFirstRow(row, FALSE, TRUE) || row == nullptr) {
            ADD_FAILURE() << m_messages->AllTexts();
            return {};
        }
        return *static_cast<const std::string*>(row->GetValue(CEDIVLObject::kPaddedField));
    }
};

TEST_P(VersionRecord, TheDataFieldIsReadPaddedToSixtyCharacters) {
    EXPECT_EQ(ReadData("0401004.1N"), "0401004.1N" + std::string(50, ' '));
    const std::string sixty(60, 'Y'), longer(65, 'X');
    EXPECT_EQ(ReadData(sixty), sixty);
    EXPECT_EQ(ReadData(longer), longer);
}

INSTANTIATE_TEST_SUITE_P(Qualifier, VersionRecord, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
