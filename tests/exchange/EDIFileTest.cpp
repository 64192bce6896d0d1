// The export file's lines and the record format's fixed layout: what other installations read back.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "exchange/EIFile.h"
#include "exchange/EIFormat.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

constexpr int kCodeList = 304;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(EDIFile, LinesEndInCrLfOnceAndEmptyTextsWriteNothing) {
    const std::string path = testenv::MakeTempDir("edifile") + "/out.eif";
    {
        CEDIFile file;
        ASSERT_TRUE(file.OpenForAppend(path));
        EXPECT_TRUE(file.WriteLine("first"));
        EXPECT_TRUE(file.WriteLine(""));
        EXPECT_TRUE(file.WriteLine("second\n"));
    }
    // A second opening appends.
    CEIFile file;
    ASSERT_TRUE(file.OpenForAppend(path));
    EXPECT_TRUE(file.WriteLine("third\r\n"));
    EXPECT_EQ(Bytes(path), "first\r\nsecond\r\nthird\r\n");
    EXPECT_EQ(file.GetExtension(), "eif");
}

TEST(EIFormat, RecordStartsWithTheFamilyAndRecordIdAndFieldsKeepTheirWidths) {
    CEDIObject list;
    ASSERT_TRUE(list.Init(kCodeList));
    ASSERT_TRUE(list.Reset());
    CEDIObRow* row = nullptr;
    ASSERT_TRUE(list.CreateNewRow(row, FALSE));
    const std::string name = "COLOURS";
    const std::string description = "Primary";
    ASSERT_TRUE(row->SetValue(0, tcText, &name, FALSE, FALSE));
    ASSERT_TRUE(row->SetValue(1, tcText, &description, FALSE, FALSE));

    CEIFile file;
    std::string record;
    CEIFormat& format = file.GetFormat();
    ASSERT_TRUE(format.FormatField(file, list, 0, row->GetValue(0), record, 0, row));
    ASSERT_TRUE(format.FormatField(file, list, 1, row->GetValue(1), record, 0, row));
    EXPECT_EQ(record, "8B1COLOURS Primary" + std::string(28, ' '));
    EXPECT_EQ(file.GetFamilyChar(), '8');

    // A record written while another family heads the file carries that family.
    file.SetFamilyChar('3');
    record.clear();
    ASSERT_TRUE(format.FormatField(file, list, 0, row->GetValue(0), record, 0, row));
    EXPECT_EQ(record, "3B1COLOURS ");
}

} // namespace
