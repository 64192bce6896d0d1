// CEIFormat, the writing side: one field of a row after the other into the record text.
#include "exchange/EIFormat.h"

#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "exchange/CharacterColumns.h"
#include "exchange/EIFile.h"
#include "exchange/ExportLayout.h"
#include "exchange/ExportMessages.h"
#include "exchange/ExportRecordTypes.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>

namespace {
// Named the same as in EIFormatValue.cpp, so that messages from reading and writing values stand
// under one module.
constexpr const char* kModule = "Eiformat";
constexpr std::string_view kCrLf = "\r\n";
constexpr const char* kProfileKeyword = "PROFID";
constexpr int kProfileWidth = 8;

bool EndsWithCrLf(const std::string& record) {
    return record.size() >= 2 && record.compare(record.size() - 2, 2, kCrLf) == 0;
}

// A record is closed by CR LF between calls, so this has to run before anything is appended;
// otherwise the new field would land behind the line end.
void DropCrLf(std::string& record) {
    if (EndsWithCrLf(record))
        record.resize(record.size() - 2);
}

void EndWithCrLf(std::string& record) {
    if (!EndsWithCrLf(record))
        record += kCrLf;
}

// One blank per character keeps the length: "a", CR, LF, "b" becomes "a", two blanks, "b", and the
// column count does not change.
void BlankLineBreaks(std::string& text) {
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
}

// The number types, which a tagged record leaves out when they hold zero.
bool IsNumberType(int type) {
    // The range tests rest on the order of the tc constants: a type added between the ends of a
    // range becomes a number type here, and its "0" is then left out of tagged records.
    return (type >= tcDouble && type <= tcInteger) || type == tcFloat16 || type == tcFloat17 ||
           (type >= tcDate && type <= tcDateTimeStampInsert);
}

bool IsHexField(const FieldDesc& desc) {
    return desc.keyword.kind == KEYWORD_KIND_BINARY;
}

std::string PlainText(int type, const void* value) {
    return value ? FormatTypedValue(type, value, FALSE) : std::string();
}

// The bytes a hexadecimal field writes: a byte array's own, else the bytes of the value's text.
TypedBytes ValueBytes(int type, const void* value) {
    // A null value has no bytes; the fixed layout still fills its columns, because HexText pads up
    // to the width.
    if (!value)
        return {};
    // For a byte array type the caller's pointer has to point at a TypedBytes, as the cast cannot
    // check it.
    if (IsByteArrayType(type))
        return *static_cast<const TypedBytes*>(value);
    const std::string text = FormatTypedValue(type, value, FALSE);
    return TypedBytes(text.begin(), text.end());
}

// Pads with blank bytes before encoding, so the padding shows up as digits: the single byte 0x41
// with a width of 3 gives "412020". Longer values are not cut; the fixed layout checks the width
// afterwards.
std::string HexText(TypedBytes bytes, std::size_t padToWidth) {
    if (bytes.size() < padToWidth)
        bytes.resize(padToWidth, ' ');
    std::string text;
    CEIFormat::HexEncode(text, bytes.data(), bytes.size());
    return text;
}

// "?" before each of the special characters; CR and LF become blanks. Most values hold none of them and
// are left as they are without a copy.
void EscapeCharacters(std::string& text, std::string_view specials) {
    const auto isSpecial = [specials](char character) {
        return specials.find(character) != std::string_view::npos;
    };
    const auto isLineEnd = [](char character) { return character == '\r' || character == '\n'; };
    const auto first = std::find_if(text.begin(), text.end(), [&](char character) {
        return isLineEnd(character) || isSpecial(character);
    });
    if (first == text.end())
        return;
    // The part before the first hit is copied unchanged, then each character is looked at: with
    // the specials "?)" the text "a)b" becomes "a?)b".
    std::string escaped(text.begin(), first);
    escaped.reserve(text.size() + 8);
    for (auto at = first; at != text.end(); ++at) {
        if (isSpecial(*at))
            escaped += '?';
        escaped += isLineEnd(*at) ? ' ' : *at;
    }
    text.swap(escaped);
}

std::string Quoted(const std::string& text) {
    return '"' + text + '"';
}
} // namespace

CEIFormat::CEIFormat() = default;

CEIFormat::~CEIFormat() = default;

// Appends one field to the record, in four steps: the field's export exit may replace the value or
// leave it out, an empty record gets its code first, the layout decides how the text is written,
// and CR LF closes the record again. Fields have to come in export order, since fixed and
// comma-separated records are read back by position. After FALSE the record may be half changed,
// without its CR LF, and should not be written.
BOOL CEIFormat::FormatField(CEIFile& file, CEDIObject& object, int field, const void* value,
                            std::string& record, int, CEDIObRow* row) {
    try {
        const FieldDesc& desc = object.GetFieldDesc(field);
        const int type = object.GetFieldType(field);
        const bool converted = desc.exportExit != nullptr;
        std::string conversion;
        BOOL leaveOut = FALSE;
        // The exit runs before the record code is written, so for the first field it sees an empty
        // record, and its refusal leaves nothing added here.
        if (converted && !desc.exportExit(field, conversion, type, value, leaveOut, record, &file, &object))
            return FALSE;

        const int layout = file.GetFileFormat();
        // An empty record marks the first field. The code has three characters: the file's family
        // character and the second and third characters of the kind's own record id.
        if (record.empty()) {
            const CEDIObject* root = object.GetRoot();
            const char* rootId = root ? root->GetDescriptor()->exportRecordId : nullptr;
            const char* ownId = object.GetDescriptor()->exportRecordId;
            if (!rootId || !ownId) {
                GetMessageLog().ReportMessage(kModule, __LINE__, kInternalError, kNoRootObject);
                return FALSE;
            }
            // The first record written sets the family character from the root's id; later records
            // of the file take over the same one, whatever their own id starts with.
            if (file.GetFamilyChar() == 0)
                file.SetFamilyChar(rootId[0]);
            record += file.GetFamilyChar();
            record.append(ownId + 1, 2);
            // Records with this code carry the profile id ahead of their first field, where
            // ReadProfileId in EIFormatValue.cpp expects it. FormatNamedValue closes the record
            // with CR LF, which the next step takes off again.
            if (record.compare(1, 2, "P2") == 0) {
                const std::string profileId(ProfileIdOfType(object.GetObjectType()));
                if (!FormatNamedValue(layout, kProfileKeyword, tcText, kProfileWidth, &profileId, record))
                    return FALSE;
            }
        }
        DropCrLf(record);

        switch (layout) {
        case kLayoutFixed: {
            // The row is passed along because the width can depend on it; the fixed reader asks
            // for the width with a row as well.
            const int width = object.GetFieldLength(field, row);
            if (width < 0) {
                GetMessageLog().ReportMessage(kModule, __LINE__, kNoWidth, object.GetFieldCaption(field),
                                              object.GetTypeName());
                return FALSE;
            }
            if (leaveOut)
                break;
            // A hexadecimal field writes two digits per byte of its width.
            const std::size_t columns = std::size_t(width) * (IsHexField(desc) ? 2 : 1);
            // Text from an exit is taken as it stands, even for a hexadecimal field, so the exit
            // has to deliver the digits itself. Without an exit, a hexadecimal field of width 4
            // always comes to at least 8 digits.
            std::string text = converted          ? conversion
                               : IsHexField(desc) ? HexText(ValueBytes(type, value), std::size_t(width))
                                                  : PlainText(type, value);
            BlankLineBreaks(text);
            // A longer value would shift every later column and leave a record nobody can read back.
            if (columns::CountCharacters(text) > columns) {
                GetMessageLog().ReportMessage(kModule, __LINE__, kValueTooWide, object.GetFieldCaption(field),
                                              object.GetTypeName(), int(columns));
                return FALSE;
            }
            record += columns::FitToWidth(text, columns);
            break;
        }
        case kLayoutTagged: {
            std::string text = converted          ? conversion
                               : IsHexField(desc) ? HexText(ValueBytes(type, value), 0)
                                                  : PlainText(type, value);
            // A tagged reader finds fields by keyword, so an empty value or a zero can simply be
            // missing. A "0" that an exit delivered is written, since the exit could have left it
            // out through its own flag.
            if (leaveOut || text.empty() || (!converted && IsNumberType(type) && text == "0"))
                break;
            EscapeTagged(text);
            // Only the value is escaped, not the frame: the value A(1) under the keyword KEY is
            // written as KEY(A(1?)) after two blanks.
            record.append("  ")
                .append(object.GetRowFieldKeyword(field, row))
                .append("(")
                .append(text)
                .append(")");
            break;
        }
        case kLayoutCsv: {
            if (leaveOut)
                break;
            // An empty value still writes its comma, as the reader counts values to find a field:
            // a null text gives a comma and two quotes, a null number the comma alone.
            std::string text;
            if (converted) {
                EscapeCsv(conversion);
                text = Quoted(conversion);
            } else if (IsHexField(desc)) {
                // Hexadecimal digits hold none of the special characters, so they need quotes but
                // no escaping.
                text = Quoted(HexText(ValueBytes(type, value), 0));
            } else if (IsNumericType(type)) {
                text = PlainText(type, value);
            } else {
                std::string plain = PlainText(type, value);
                EscapeCsv(plain);
                text = Quoted(plain);
            }
            record.append(",").append(text);
            break;
        }
        default:
            GetMessageLog().ReportMessage(kModule, __LINE__, kInternalProcessingError, kWriterDispatch,
                                          layout);
            return FALSE;
        }
        // Reached also when the field was left out, so a successful call always hands back a
        // closed record.
        EndWithCrLf(record);
        return TRUE;
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        return FALSE;
    }
}

// Works like FormatField for a value that has no field description: keyword, type and width come
// from the caller, and no exit is asked. The record code has to be in place already, as none is
// written here.
BOOL CEIFormat::FormatNamedValue(int layout, const std::string& keyword, int type, int width,
                                 const void* value, std::string& record) {
    DropCrLf(record);
    const std::string text = PlainText(type, value);
    switch (layout) {
    case kLayoutFixed:
        // A negative width counts as 0; converted to size_t as it is, it would become a huge
        // number.
        record += columns::FitToWidth(text, std::size_t(std::max(width, 0)));
        break;
    case kLayoutTagged: {
        if (text.empty() || (IsNumberType(type) && text == "0"))
            break;
        // Looked at only once there is something to write, so an empty value or a zero passes
        // without a keyword.
        if (keyword.empty()) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kInternalError, kNoKeyword);
            return FALSE;
        }
        std::string escaped = text;
        EscapeTagged(escaped);
        record.append("  ").append(keyword).append("(").append(escaped).append(")");
        break;
    }
    case kLayoutCsv:
        record.append(",").append(value ? FormatTypedValue(type, value, TRUE, "\"") : std::string("\"\""));
        break;
    default:
        GetMessageLog().ReportMessage(kModule, __LINE__, kInternalProcessingError, kWriterDispatch, layout);
        return FALSE;
    }
    EndWithCrLf(record);
    return TRUE;
}

// The question mark is escaped along with the parenthesis, so that a question mark in the value is
// not read as an escape. An opening parenthesis goes out unchanged.
void CEIFormat::EscapeTagged(std::string& text) {
    EscapeCharacters(text, "?)");
}

void CEIFormat::EscapeCsv(std::string& text) {
    EscapeCharacters(text, "?\",");
}

// Wider than IsNumberType by the three binary types. FormatField uses it to decide which
// comma-separated values go without quotes, while leaving out zeros follows the narrower test.
BOOL CEIFormat::IsNumericType(int type) {
    return type == tcBinary || IsNumberType(type) || type == tcLongBinary || type == tcVarBinary;
}

// Replaces the text, high half of each byte first: the bytes 0x0A and 0xF1 give "0AF1". The bytes
// must not lie in the text itself, which is cleared before they are read.
void CEIFormat::HexEncode(std::string& text, const BYTE* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    text.clear();
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
}
