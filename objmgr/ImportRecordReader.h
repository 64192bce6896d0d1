// IImportRecordReader: the record layouts of export/import files as the object manager reads imported
// records through them. The export/import file classes implement it; the application installs the maker
// once, and every manager made by Init holds a reader of its own.
#pragma once

#include "platform/base/Types.h"

#include <functional>
#include <memory>
#include <string>

class CEDIObRow;
class CEIFile;

class IImportRecordReader {
public:
    virtual ~IImportRecordReader() = default;
    // Parses the record of the file into the row; FALSE after a report.
    virtual BOOL ParseRecord(const std::string& record, CEIFile& file, CEDIObRow* row) = 0;
    // TRUE when a field the file's records leave out takes its default: files of earlier releases leave
    // out fields they did not know. A file of this release leaves out only empty values.
    virtual BOOL AbsentFieldsTakeDefaults(CEIFile& file) = 0;
    // The record of the file with every password value masked, as a message may show it.
    virtual std::string MaskSecrets(const std::string& record, CEIFile& file) = 0;
};

using ImportRecordReaderMaker = std::function<std::unique_ptr<IImportRecordReader>()>;

// The maker the application installs; nullptr (or no maker) removes it.
void SetImportRecordReaderMaker(ImportRecordReaderMaker maker);
// A new reader, or nullptr while no maker is installed.
std::unique_ptr<IImportRecordReader> MakeImportRecordReader();
