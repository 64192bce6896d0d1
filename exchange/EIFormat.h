// CEIFormat: the record layouts of export/import files. It writes a row's fields into a record text field
// by field in the file's layout (fixed columns, tagged "KEYWORD(value)" fields or comma-separated values),
// reads a record back into a row, and extracts single values from a raw record. Which fields a record
// holds, in which order, under which keyword and width is the stored object's business; this class only
// lays them out.
#pragma once

#include "exchange/RecordScan.h"
#include "objmgr/ImportRecordReader.h"
#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CEDIObject;
class CEDIObRow;
class CEIFile;

class CEIFormat : public IImportRecordReader {
public:
    CEIFormat();
    ~CEIFormat() override;
    CEIFormat(const CEIFormat&) = delete;
    CEIFormat& operator=(const CEIFormat&) = delete;

    // Appends one field of the row to the record text in the file's layout, starting the record with its
    // code (and a profile's PROFID) when the text is empty; the text always ends in CR LF. FALSE after
    // reporting a refusal.
    virtual BOOL FormatField(CEIFile& file, CEDIObject& object, int field, const void* value,
                             std::string& record, int reserved, CEDIObRow* row);
    // Appends a value that is no field of the object (a profile's PROFID) in the layout.
    BOOL FormatNamedValue(int layout, const std::string& keyword, int type, int width, const void* value,
                          std::string& record);

    // Parses the record into the row by the file's layout; a receive usage then rebuilds its routing key,
    // whose result is the result. FALSE after reporting; the fields read before the failure keep their
    // new values.
    BOOL ParseRecord(const std::string& record, CEIFile& file, CEDIObRow* row) override;
    // Only files of earlier releases leave out fields that then take their defaults.
    BOOL AbsentFieldsTakeDefaults(CEIFile& file) override;
    BOOL ParseTaggedRecord(const std::string& record, CEIFile& file, CEDIObRow* row);
    BOOL ParseFixedRecord(const std::string& record, CEDIObRow* row);
    BOOL ParseCsvRecord(const std::string& record, CEDIObRow* row);

    // One field's text from a raw record of the file's layout, without a row: the record's kind comes from
    // its code (a profile's from its PROFID), reported through objectType; field 0 of a profile record is
    // PROFID itself, field n its field n-1. The position is the offset of the value in the line, -1 when
    // the record holds no text for the field (an empty tagged or comma-separated value has none). A record of
    // no known kind leaves the text alone and succeeds.
    BOOL GetRecordValue(const std::string& line, int field, CEIFile& file, std::string& text, int& position,
                        int& objectType);
    struct RecordValue {
        std::string text;
        int position = -1;
    };
    // Several fields' values as GetRecordValue gives each, one per field, read in one pass over the
    // record; a failure is reported as the first of the fields in the given order that fails alone would.
    BOOL GetRecordValues(const std::string& line, const std::vector<int>& fields, CEIFile& file,
                         std::vector<RecordValue>& values, int& objectType);

    // The record's text with the value of every secret field (a password the host needs) masked, for
    // showing the record to the user. Reports nothing, however damaged the record.
    std::string MaskSecrets(const std::string& line, int layout);
    std::string MaskSecrets(const std::string& record, CEIFile& file) override;

    // "?" before every "?" and ")"; CR and LF become blanks.
    static void EscapeTagged(std::string& text);
    // "?" before every quotation mark, "," and "?"; CR and LF become blanks.
    static void EscapeCsv(std::string& text);
    // The types written bare in the comma-separated layout.
    static BOOL IsNumericType(int type);
    // Two upper-case digits per byte, high nibble first.
    static void HexEncode(std::string& text, const BYTE* bytes, std::size_t count);
    // Digit pairs back to bytes, a-f as A-F; FALSE (bytes undefined) for another character or an odd
    // number of digits.
    static BOOL HexDecode(std::vector<BYTE>& bytes, std::string_view digits);

private:
    // Stores the text read for a field into the row: through its import conversion, as hexadecimal bytes
    // for a binary field, else as text converted by the row.
    BOOL StoreValue(CEDIObRow& row, int field, const std::string& text);
    // A stored object of the type's own class with a row of its own, kept for later calls; nullptr when the
    // type cannot be bound. A kind may give a field another width for a row than without one, and a record
    // is read without a row at the widths its writer, which always has the row, used.
    struct BoundKind {
        std::unique_ptr<CEDIObject> object;
        CEDIObRow* row = nullptr;
    };
    BoundKind* BindKind(int objectType);
    // The tagged fields of the record after its code, scanned once per record of the file: the importer
    // reads values of a record before and after the manager's record reader (a format of its own) parses it.
    static const scan::TaggedRecord& ScanTagged(const std::string& line, CEIFile& file);

    std::unordered_map<int, BoundKind> m_boundKinds;
};
