// CEIFormat, the reading side: an import record back into a row, field by field.
#include "exchange/EIFormat.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TableRegistry.h"
#include "core/TypedValue.h"
#include "exchange/CharacterColumns.h"
#include "exchange/EIFile.h"
#include "exchange/ExportLayout.h"
#include "exchange/ExportMessages.h"
#include "exchange/RecordScan.h"
#include "platform/base/Utf8Text.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>

namespace {
constexpr const char* kModule = "Eiformat";
constexpr int kReceiveUsage = 203;
constexpr std::size_t kCodeLength = 3;
constexpr std::size_t kProfileIdWidth = 8;

// Compares the second and third characters only, since the first is the family character: EP2 and
// 7P2 both count. The size test comes first because compare throws when its offset lies past the
// end.
bool IsProfileRecord(const std::string& record) {
    return record.size() >= kCodeLength && record.compare(1, 2, "P2") == 0;
}

// Gives 0 to 15 for a digit in either case and -1 for anything else, on which HexDecode rejects
// the whole text.
int HexDigit(char character) {
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    return -1;
}

// An empty text counts as blank too, which also covers a column of width 0 in ParseFixedRecord.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

constexpr UINT kValueLongerThanColumn = 14317;
// A character column listed with no length holds this many characters.
constexpr int kUnlistedTextLength = 255;

// A file value longer than its column is the file's fault: it is named here, with the record's kind and the
// column's width, rather than failing the save later with an internal error.
BOOL FitsColumn(CEDIObject& object, int field, const std::string& text) {
    const TableDesc* table = FindTableDesc(object.GetObjectType());
    const int column = object.GetFieldColumn(field);
    // Only a character field bound to a known table column can be measured here. Anything else
    // passes and is left to the steps that follow in StoreValue.
    if (table == nullptr || column < 0 || std::size_t(column) >= table->columns.size() ||
        !IsCharacterType(object.GetFieldType(field)))
        return TRUE;
    // A fixed-width text column takes what fits; only a text column refuses a longer value.
    const ColumnDesc& desc = table->columns[std::size_t(column)];
    if (!IsCharacterType(desc.type) || desc.type == tcFixedText)
        return TRUE;
    const int width = desc.length > 0 ? desc.length : kUnlistedTextLength;
    // The limit counts characters, not bytes: a column of length 10 takes ten two-byte letters
    // although they fill 20 bytes.
    if (utf8::CharCount(text) <= std::size_t(width))
        return TRUE;
    GetMessageLog().ReportMessage(kModule, __LINE__, kValueLongerThanColumn, object.GetFieldCaption(field),
                                  object.GetTypeName(), width);
    return FALSE;
}
} // namespace

BOOL CEIFormat::ParseRecord(const std::string& record, CEIFile& file, CEDIObRow* row) {
    // An exception from any parser, including one that StoreValue rethrows after freeing its
    // buffer, ends here as a reported message and FALSE.
    try {
        BOOL parsed = FALSE;
        switch (file.GetFileFormat()) {
        case kLayoutFixed:
            parsed = ParseFixedRecord(record, row);
            break;
        case kLayoutTagged:
            parsed = ParseTaggedRecord(record, file, row);
            break;
        case kLayoutCsv:
            parsed = ParseCsvRecord(record, row);
            break;
        default:
            GetMessageLog().ReportMessage(kModule, __LINE__, kInternalProcessingError, kParserDispatch,
                                          file.GetFileFormat());
            return FALSE;
        }
        // The receive usage's routing key is not exported; it is rebuilt from the fields just read.
        if (parsed && row->GetObjectType() == kReceiveUsage)
            return row->GetObject()->BuildRoutingKey(row);
        return parsed;
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        return FALSE;
    }
}

BOOL CEIFormat::AbsentFieldsTakeDefaults(CEIFile& file) {
    return !file.IsCurrentRelease();
}

BOOL CEIFormat::ParseTaggedRecord(const std::string& record, CEIFile& file, CEDIObRow* row) {
    if (!row) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kInternalError, kNoTaggedRow);
        return FALSE;
    }
    CEDIObject& object = *row->GetObject();
    const scan::TaggedRecord& scanned = ScanTagged(record, file);
    // A profile record's PROFID comes first; it is no field of the row.
    for (std::size_t i = IsProfileRecord(record) ? 1 : 0; i < scanned.count; ++i) {
        // A tag that names no field is passed over.
        const scan::TaggedField& read = scanned.fields[i];
        const int field = row->FindFieldByKeyword(read.tag);
        // Values are stored in record order, so a tag given twice reaches the row twice, the later
        // value last.
        if (field >= 0 && !StoreValue(*row, field, read.value))
            return FALSE;
    }
    // How the scan ended is examined only after the fields before the stop were stored. A record
    // broken at its third tag has therefore already put the first two into the row when FALSE is
    // returned.
    switch (scanned.end) {
    case scan::TaggedStep::EndOfRecord:
    case scan::TaggedStep::Field:
        break;
    case scan::TaggedStep::BreakAfterTag:
        GetMessageLog().ReportMessage(kModule, __LINE__, kBreakAfterTag, scanned.Stopped().tag,
                                      object.GetTypeName());
        return FALSE;
    case scan::TaggedStep::NoParenthesis:
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoParenthesisAfterTag, scanned.Stopped().tag,
                                      object.GetTypeName());
        return FALSE;
    case scan::TaggedStep::UnclosedValue:
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoRightParenthesis, scanned.Stopped().tag,
                                      object.GetTypeName());
        return FALSE;
    }
    return TRUE;
}

// Scanning starts behind the record code, at the first tag. The result is a reference to what the
// file object holds, so a caller should finish with it before scanning another record through the
// same file.
const scan::TaggedRecord& CEIFormat::ScanTagged(const std::string& line, CEIFile& file) {
    return file.GetLastTaggedRecord().Scan(line, kCodeLength);
}

// A value is found only by adding up the widths before it, so the field order and widths must
// match those used for writing. Positions are byte offsets that move on by whole characters, so a
// multi-byte letter takes one column.
BOOL CEIFormat::ParseFixedRecord(const std::string& record, CEDIObRow* row) {
    if (!row) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kInternalError, kNoFixedRow);
        return FALSE;
    }
    CEDIObject& object = *row->GetObject();
    // A record shorter than its code starts at its own end. The first field with a width then
    // reports the missing CR LF, where a start past the end would make substr throw.
    std::size_t position = std::min(kCodeLength, record.size());
    if (IsProfileRecord(record))
        position = columns::AdvanceCharacters(record, position, kProfileIdWidth);
    for (int exported = 0; exported < object.GetExportFieldCount(); ++exported) {
        const int field = object.GetExportField(exported);
        // The width is asked for at the field's turn because it may depend on the row, which the
        // earlier fields have just filled.
        const int width = object.GetFieldLength(field, row);
        if (width < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kNoWidth, object.GetFieldCaption(field),
                                          object.GetTypeName());
            return FALSE;
        }
        // A record may end at a field boundary: the fields after it keep the values the row
        // already has.
        if (scan::AtCrLf(record, position))
            return TRUE;
        const bool hex = object.GetFieldDesc(field).keyword.kind == KEYWORD_KIND_BINARY;
        // A binary field of width 4 takes 8 digits, while a text field of width 4 takes 4
        // characters.
        const std::size_t wanted = std::size_t(width) * (hex ? 2 : 1);
        std::size_t end = position;
        // Steps one character at a time so that a CR LF inside the column is noticed. With width 8
        // and ABC before the CR LF, the value is ABC and the next field finds the record ended.
        for (std::size_t taken = 0; taken < wanted && !scan::AtCrLf(record, end); ++taken) {
            if (end >= record.size()) {
                GetMessageLog().ReportMessage(kModule, __LINE__, kNoCrLf, object.GetTypeName());
                return FALSE;
            }
            end = columns::AdvanceCharacters(record, end, 1);
        }
        std::string text = record.substr(position, end - position);
        // Moved on before the blank test, so that a skipped column still counts towards the
        // position of the next one.
        position = end;
        // A field of blanks leaves the row's value as it is.
        if (IsBlank(text))
            continue;
        // Only the padding on the right is dropped; leading blanks belong to the value.
        text.erase(text.find_last_not_of(' ') + 1);
        if (!StoreValue(*row, field, text))
            return FALSE;
    }
    return TRUE;
}

BOOL CEIFormat::ParseCsvRecord(const std::string& record, CEDIObRow* row) {
    if (!row) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kInternalError, kNoCsvRow);
        return FALSE;
    }
    CEDIObject& object = *row->GetObject();
    const bool profile = IsProfileRecord(record);
    // A profile record holds one value more than it has exported fields. With 5 fields the loop
    // runs 6 times, and value 1 belongs to exported field 0.
    const int values = object.GetExportFieldCount() + (profile ? 1 : 0);
    // The data member a value belongs to, for messages: the profile's first value is PROFID.
    const auto caption = [&](int value) {
        const int exported = value - (profile ? 1 : 0);
        return exported < 0 ? std::string("PROFID") : object.GetFieldCaption(object.GetExportField(exported));
    };
    std::size_t position = kCodeLength;
    std::string text;
    std::size_t start = 0;
    for (int value = 0; value < values; ++value) {
        switch (scan::NextCsvValue(record, position, text, start)) {
        case scan::CsvStep::EndOfRecord:
            return TRUE;
        case scan::CsvStep::NoDelimiter:
            // A missing delimiter shows only when the next value is read, so the message names the
            // value before it: at index 3 it names index 2 as number 3. The two max calls keep a
            // failure at index 0 on the first value.
            GetMessageLog().ReportMessage(kModule, __LINE__, kNoDelimiter, caption(std::max(value - 1, 0)),
                                          std::max(value, 1), object.GetTypeName());
            return FALSE;
        case scan::CsvStep::UnclosedValue:
            GetMessageLog().ReportMessage(kModule, __LINE__, kNoTrailingDelimiter, caption(value), value + 1,
                                          object.GetTypeName());
            return FALSE;
        case scan::CsvStep::Value:
            break;
        }
        // PROFID is read only to move the position past it.
        if (profile && value == 0)
            continue;
        const int field = object.GetExportField(value - (profile ? 1 : 0));
        // An empty value leaves the row's value alone, as blanks do in the fixed layout. The
        // tagged layout differs: there an empty value is passed to StoreValue.
        if (!text.empty() && !StoreValue(*row, field, text))
            return FALSE;
    }
    return TRUE;
}

BOOL CEIFormat::StoreValue(CEDIObRow& row, int field, const std::string& text) {
    CEDIObject& object = *row.GetObject();
    const FieldDesc& desc = object.GetFieldDesc(field);
    const int type = object.GetFieldType(field);
    // An import conversion takes precedence over the other two ways, even for a binary field,
    // which then gets the raw digits from the file.
    if (desc.importExit) {
        if (IsCharacterType(type)) {
            std::string target;
            // The converted text is measured and checked, not the text from the file, because it
            // is what gets stored. The first refusal stops the chain before SetValue, so the row
            // keeps its old value.
            return desc.importExit(field, type, &target, text) && FitsColumn(object, field, target) &&
                   object.CheckFieldText(&row, field, target) &&
                   row.SetValue(field, type, &target, FALSE, TRUE);
        }
        const int width = object.GetFieldLength(field, &row);
        if (width < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kNoWidth, object.GetFieldCaption(field),
                                          object.GetTypeName());
            return FALSE;
        }
        // This method owns the buffer. It is freed once on either path, after the store or in the
        // catch block before the exception travels on to ParseRecord.
        void* value = AllocTypedValue(type, width);
        BOOL stored = FALSE;
        try {
            stored =
                desc.importExit(field, type, value, text) && row.SetValue(field, type, value, FALSE, TRUE);
        } catch (...) {
            FreeTypedValue(type, value);
            throw;
        }
        FreeTypedValue(type, value);
        return stored;
    }
    if (desc.keyword.kind == KEYWORD_KIND_BINARY) {
        TypedBytes bytes;
        // An empty text decodes to zero bytes and is stored as such. Only the tagged layout can
        // bring one here, as the other two skip empty values.
        if (!HexDecode(bytes, text)) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kBadHexadecimal, object.GetFieldCaption(field),
                                          object.GetTypeName());
            return FALSE;
        }
        return row.SetValue(field, tcBinary, &bytes, FALSE, TRUE);
    }
    // The value is handed over as text whatever the field's type. A field that is not of a
    // character type passes FitsColumn unmeasured.
    return FitsColumn(object, field, text) && object.CheckFieldText(&row, field, text) &&
           row.SetValue(field, tcText, &text, FALSE, TRUE);
}

BOOL CEIFormat::HexDecode(std::vector<BYTE>& bytes, std::string_view digits) {
    // Digits that are no hexadecimal pairs would become bytes nobody wrote.
    if (digits.size() % 2 != 0)
        return FALSE;
    // Cleared only after the length test: an odd number of digits leaves the caller's bytes
    // untouched, while a bad digit leaves the pairs decoded before it.
    bytes.clear();
    bytes.reserve(digits.size() / 2);
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = HexDigit(digits[i]);
        const int low = HexDigit(digits[i + 1]);
        if (high < 0 || low < 0)
            return FALSE;
        // For the pair 4f, high is 4 and low is 15, which gives the byte 0x4F, or 79.
        bytes.push_back(BYTE((high << 4) | low));
    }
    return TRUE;
}
