/*
 * Sets up the rows and export files that the exchange tests share, checking setup calls with
 * EXPECT so that a failure is reported while the test goes on. A TestRow is filled through its
 * chained setters and then passed to ExportImage::Write, which yields the record text, or an empty
 * string when the writer returns false.
 */
#include "tests/exchange/ExportFixtures.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

CTime TestHeaderTime() {
    return CTime(2024, 1, 31, 10, 15, 0);
}

TestRow::TestRow(int objectType) {
    EXPECT_TRUE(object.Init(objectType));
    EXPECT_TRUE(object.Reset());
    EXPECT_TRUE(object.CreateNewRow(row, FALSE));
}

TestRow& TestRow::Set(int field, const std::string& text) {
    EXPECT_TRUE(row->SetValue(field, tcText, &text, FALSE, FALSE));
    return *this;
}

TestRow& TestRow::SetBytes(int field, const TypedBytes& bytes) {
    EXPECT_TRUE(row->SetValue(field, tcBinary, &bytes, FALSE, FALSE));
    return *this;
}

std::string TestRow::Text(int field) const {
    return FormatTypedValue(object.GetFieldType(field), row->GetValue(field), FALSE);
}

ExportImage::ExportImage(int layout) {
    // Set before the open, because opening writes the header that carries this time.
    file.SetHeaderClock(TestHeaderTime);
    EXPECT_TRUE(file.OpenTempExport(nullptr, layout));
}

ExportImage::~ExportImage() {
    // With an error code, remove reports failure without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove(file.GetPath(), ignored);
}

std::string ExportImage::Write(TestRow& row) {
    return row.row->WriteExportRecord(&file) ? file.GetRecord() : std::string();
}

std::string ExportImage::Bytes() const {
    std::ifstream in(file.GetPath(), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string WriteTestFile(const std::string& bytes, const std::string& name) {
    std::string path = testenv::MakeTempDir("eifile") + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}
