// CEIFormat, single values: one field's text out of a raw record, for classifying records, naming objects
// and the importer's look-ups, read with the same steps as the record readers.
#include "exchange/EIFormat.h"

#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/ObjectRegistry.h"
#include "exchange/CharacterColumns.h"
#include "exchange/EIFile.h"
#include "exchange/ExportLayout.h"
#include "exchange/ExportMessages.h"
#include "exchange/ExportRecordTypes.h"
#include "exchange/RecordScan.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>

namespace {
constexpr const char* kModule = "Eiformat";
constexpr std::size_t kCodeLength = 3;
constexpr std::size_t kProfileIdWidth = 8;

bool IsProfileRecord(const std::string& line) {
    return line.size() >= kCodeLength && (line.compare(1, 2, "P2") == 0 || line.compare(1, 2, "P1") == 0);
}

std::string TrimRightBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Where a profile record's PROFID value stands and where its first field starts.
struct ProfileId {
    std::string text;
    std::size_t valueStart = 0;
    std::size_t fieldsStart = 0;
};

// The PROFID value of a profile record in the layout; FALSE after reporting a record that has none.
BOOL ReadProfileId(const std::string& line, int layout, ProfileId& id) {
    switch (layout) {
    case kLayoutFixed: {
        id.valueStart = kCodeLength;
        id.fieldsStart = columns::AdvanceCharacters(line, kCodeLength, kProfileIdWidth);
        if (columns::CountCharacters(std::string_view(line).substr(0, id.fieldsStart)) <
            kCodeLength + kProfileIdWidth) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kInternalProcessingError, kShortProfileRecord,
                                          layout);
            return FALSE;
        }
        id.text = TrimRightBlanks(line.substr(kCodeLength, id.fieldsStart - kCodeLength));
        return TRUE;
    }
    case kLayoutTagged: {
        std::size_t position = kCodeLength;
        scan::TaggedField field;
        const scan::TaggedStep step = scan::NextTaggedField(line, position, field);
        // A value that runs to the end of the line is taken as it stands.
        if (step != scan::TaggedStep::Field && step != scan::TaggedStep::UnclosedValue) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kNoParenthesisAfterTag, "PROFID",
                                          GetObjectDisplayName(TypeOfRecordId(line.substr(1, 2))));
            return FALSE;
        }
        id.text = field.value;
        id.valueStart = field.valueStart;
        id.fieldsStart = position;
        return TRUE;
    }
    case kLayoutCsv: {
        std::size_t position = kCodeLength;
        std::string value;
        std::size_t start = position;
        const scan::CsvStep step = scan::NextCsvValue(line, position, value, start);
        if (step == scan::CsvStep::Value || step == scan::CsvStep::UnclosedValue)
            id.text = value;
        id.valueStart = start;
        id.fieldsStart = position;
        return TRUE;
    }
    default:
        GetMessageLog().ReportMessage(kModule, __LINE__, kInternalProcessingError, kValueDispatch, layout);
        return FALSE;
    }
}

// PROFID as field 0 gives it: without blanks, at most 8 characters.
std::string CompactProfileId(const std::string& text) {
    std::string compact;
    for (char character : text)
        if (character != ' ')
            compact += character;
    return compact.substr(0, columns::AdvanceCharacters(compact, 0, kProfileIdWidth));
}

// A field asked for: its place among the exported fields and the value it fills.
struct WantedField {
    int field = 0;
    int exported = 0;
    std::size_t value = 0;
};
using RecordValues = std::vector<CEIFormat::RecordValue>;

// The field asked for first (in the caller's order) that no value was read for: a value cut short is
// reported as that field's, as reading it alone would.
BOOL ReportUnterminated(CEDIObject& object, const std::vector<WantedField>& wanted,
                        const std::vector<bool>& read) {
    const WantedField* first = nullptr;
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (!read[i] && (first == nullptr || wanted[i].value < first->value))
            first = &wanted[i];
    GetMessageLog().ReportMessage(kModule, __LINE__, kValueUnterminated, object.GetFieldCaption(first->field),
                                  first->exported + 1, object.GetTypeName());
    return FALSE;
}

// Fixed columns: each field's width (twice it for hexadecimal bytes) up to the last field asked for, as the
// kind gives it for a row. `wanted` is in the record's order.
BOOL ReadFixedValues(const std::string& line, std::size_t cursor, CEDIObject& object, CEDIObRow& row,
                     const std::vector<WantedField>& wanted, RecordValues& values) {
    std::size_t next = 0;
    for (int exported = 0; next < wanted.size(); ++exported) {
        const int current = object.GetExportField(exported);
        const int width = object.GetFieldLength(current, &row);
        if (width < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kNoWidth, object.GetFieldCaption(current),
                                          object.GetTypeName());
            return FALSE;
        }
        const bool hex = object.GetFieldDesc(current).keyword.kind == KEYWORD_KIND_BINARY;
        const std::size_t columnCount = std::size_t(width) * (hex ? 2 : 1);
        // A record that ended before the field does not hold it.
        for (; next < wanted.size() && wanted[next].exported == exported; ++next) {
            if (scan::AtRecordEnd(line, cursor))
                continue;
            std::size_t end = cursor;
            for (std::size_t taken = 0; taken < columnCount && !scan::AtRecordEnd(line, end); ++taken)
                end = columns::AdvanceCharacters(line, end, 1);
            CEIFormat::RecordValue& value = values[wanted[next].value];
            value.text = line.substr(cursor, end - cursor);
            value.position = int(cursor);
        }
        cursor = columns::AdvanceCharacters(line, cursor, columnCount);
    }
    return TRUE;
}

// Tagged fields, tag by tag, so that neither the tail of a longer keyword nor a value's text is taken for
// one; the first field under a keyword counts. A step that reads no field fails only a field not read yet.
BOOL ReadTaggedValues(const scan::TaggedRecord& record, CEDIObject& object,
                      const std::vector<WantedField>& wanted, RecordValues& values) {
    std::vector<std::string> keywords;
    for (const WantedField& field : wanted)
        keywords.push_back(object.GetFieldKeyword(field.field));
    std::vector<bool> read(wanted.size(), false);
    std::size_t left = wanted.size();
    for (std::size_t f = 0; f < record.count && left > 0; ++f) {
        const scan::TaggedField& field = record.fields[f];
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            if (read[i] || keywords[i] != field.tag)
                continue;
            CEIFormat::RecordValue& value = values[wanted[i].value];
            value.text = field.value;
            value.position = field.value.empty() ? -1 : int(field.valueStart);
            read[i] = true;
            --left;
        }
    }
    if (left == 0 || record.end == scan::TaggedStep::EndOfRecord)
        return TRUE;
    return ReportUnterminated(object, wanted, read);
}

// Comma-separated values, one per exported field up to the last field asked for. `wanted` is in the
// record's order.
BOOL ReadCsvValues(const std::string& line, std::size_t cursor, CEDIObject& object,
                   const std::vector<WantedField>& wanted, RecordValues& values) {
    std::vector<bool> read(wanted.size(), false);
    std::string text;
    std::size_t start = 0;
    std::size_t next = 0;
    for (int exported = 0; next < wanted.size(); ++exported) {
        const scan::CsvStep step = scan::NextCsvValue(line, cursor, text, start);
        if (step == scan::CsvStep::EndOfRecord)
            return TRUE;
        if (step != scan::CsvStep::Value)
            return ReportUnterminated(object, wanted, read);
        for (; next < wanted.size() && wanted[next].exported == exported; ++next) {
            CEIFormat::RecordValue& value = values[wanted[next].value];
            value.text = text;
            value.position = text.empty() ? -1 : int(start);
            read[next] = true;
        }
    }
    return TRUE;
}
} // namespace

CEIFormat::BoundKind* CEIFormat::BindKind(int objectType) {
    const auto found = m_boundKinds.find(objectType);
    if (found != m_boundKinds.end())
        return &found->second;
    BoundKind bound;
    bound.object.reset(CreateEDIObject(objectType));
    if (!bound.object || !bound.object->Init(objectType) || !bound.object->CreateNewRow(bound.row, FALSE))
        return nullptr;
    return &m_boundKinds.emplace(objectType, std::move(bound)).first->second;
}

BOOL CEIFormat::GetRecordValue(const std::string& line, int field, CEIFile& file, std::string& text,
                               int& position, int& objectType) {
    RecordValues values(1);
    values[0].text = std::move(text);
    const BOOL read = GetRecordValues(line, {field}, file, values, objectType);
    text = std::move(values[0].text);
    position = values[0].position;
    return read;
}

BOOL CEIFormat::GetRecordValues(const std::string& line, const std::vector<int>& fields, CEIFile& file,
                                RecordValues& values, int& objectType) {
    try {
        values.resize(fields.size());
        for (RecordValue& value : values)
            value.position = -1;
        const int layout = file.GetFileFormat();
        const bool profile = IsProfileRecord(line);
        ProfileId profileId;
        if (profile && !ReadProfileId(line, layout, profileId))
            return FALSE;
        const int type = profile ? TypeOfProfileId(profileId.text)
                                 : (line.size() >= kCodeLength ? TypeOfRecordId(line.substr(1, 2)) : -1);
        // A record of no known kind leaves the texts alone.
        if (type < 0)
            return TRUE;
        BoundKind* bound = BindKind(type);
        if (!bound)
            return FALSE;
        CEDIObject* object = bound->object.get();
        objectType = type;
        std::vector<WantedField> wanted;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            RecordValue& value = values[i];
            value.text.clear();
            if (profile && fields[i] == 0) {
                value.text = CompactProfileId(profileId.text);
                value.position = int(profileId.valueStart);
                continue;
            }
            const int field = profile ? fields[i] - 1 : fields[i];
            int exported = 0;
            while (exported < object->GetExportFieldCount() && object->GetExportField(exported) != field)
                ++exported;
            if (field >= 0 && exported < object->GetExportFieldCount())
                wanted.push_back({field, exported, i});
        }
        if (wanted.empty())
            return TRUE;
        std::stable_sort(wanted.begin(), wanted.end(),
                         [](const WantedField& a, const WantedField& b) { return a.exported < b.exported; });
        const std::size_t cursor = profile ? profileId.fieldsStart : std::min(kCodeLength, line.size());
        switch (layout) {
        case kLayoutFixed:
            return ReadFixedValues(line, cursor, *object, *bound->row, wanted, values);
        case kLayoutTagged: {
            if (!profile)
                return ReadTaggedValues(ScanTagged(line, file), *object, wanted, values);
            scan::TaggedRecord fields;
            scan::ScanTaggedRecord(line, cursor, fields);
            return ReadTaggedValues(fields, *object, wanted, values);
        }
        case kLayoutCsv:
            return ReadCsvValues(line, cursor, *object, wanted, values);
        default:
            GetMessageLog().ReportMessage(kModule, __LINE__, kInternalProcessingError, kValueDispatch,
                                          layout);
            return FALSE;
        }
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        return FALSE;
    }
}
