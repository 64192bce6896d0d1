// What the export/import file tests share: rows of any object type without a database, and export files
// written through the program's own record writer into temporary files.
#pragma once

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "exchange/EIFile.h"

#include <string>
#include <vector>

// The creation time of every test header: 31 January 2024, 10:15:00 local time.
CTime TestHeaderTime();

// A new row of an object type, bound without a database.
class TestRow {
public:
    explicit TestRow(int objectType);
    TestRow(const TestRow&) = delete;
    TestRow& operator=(const TestRow&) = delete;

    TestRow& Set(int field, const std::string& text);
    TestRow& SetBytes(int field, const TypedBytes& bytes);
    // The field's value as plain text (hexadecimal digits for bytes).
    std::string Text(int field) const;

    CEDIObject object;
    CEDIObRow* row = nullptr;
};

// A new temporary export file in the layout with its header; removed with the object.
class ExportImage {
public:
    explicit ExportImage(int layout);
    ~ExportImage();
    ExportImage(const ExportImage&) = delete;
    ExportImage& operator=(const ExportImage&) = delete;

    // Writes the row's record; returns its text ("" when the writer refused it).
    std::string Write(TestRow& row);
    void Trailer() { file.WriteTrailer(); }
    // The file's bytes.
    std::string Bytes() const;

    CEIFile file;
};

// Writes the bytes to a new file in a new temporary folder and returns its path.
std::string WriteTestFile(const std::string& bytes, const std::string& name = "test.eif");
