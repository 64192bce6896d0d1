// The stored-report object: an imported record of a built-in report is not written, any other is.
#include "objmgr/CfgReportObject.h"

#include "core/EDIObRow.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
// Runs one report row through the import check of the object behind kind 6, with no system opened.
// Each case overwrites the row's type and name, calls DeleteMemberRows and reads from keepRow
// whether the record would be written.
constexpr int kReportKind = 6;

TEST(CfgReportObject, ImportKeepsBuiltInReports) {
    // Names are matched to the character, spaces included: with two spaces after Message the name
    // is built in under type 3, with one it is not. Under 110 even a made-up name is held back.
    const struct {
        LONG type;
        const char* name;
        bool written;
    } cases[] = {
        {3, "Message  Log Detail Report", false},
        {3, "Message Log Detail Report", true},
        {402, "All -Detail Report", false},
        {402, "All - Detail Report", true},
        {500, "Map Implementation Guide", false},
        {501, "Map Implementation Guide", true},
        {110, "Anything", false},
        {111, "Anything", true},
    };
    std::unique_ptr<CEDIObject> object(CreateEDIObject(kReportKind));
    ASSERT_NE(dynamic_cast<CCfgReportObject*>(object.get()), nullptr);
    ASSERT_TRUE(object->Init(kReportKind));
    EXPECT_EQ(object->GetTypeName(), "Report");
    ASSERT_TRUE(object->Reset());
    CEDIObRow* row = nullptr;
    ASSERT_TRUE(object->CreateNewRow(row, TRUE));
    object->SetCurrentRow(row);
    for (const auto& c : cases) {
        const std::string name = c.name;
        ASSERT_TRUE(row->SetValue(object->FindField(0), tcSmallInt, &c.type, FALSE, TRUE));
        ASSERT_TRUE(row->SetValue(object->FindField(1), tcText, &name, FALSE, TRUE));
        BOOL keepRow = TRUE;
        EXPECT_TRUE(object->DeleteMemberRows(TRUE, keepRow));
        EXPECT_EQ(keepRow != FALSE, c.written) << c.type << " \"" << c.name << "\"";
    }
}
} // namespace
