// CEIFormat, single values: one field's text out of a raw record, for classifying records, naming objects
// and the importer's look-ups, read with the same steps as the record readers.
#include "exchange/EIFormat.h"

#include "core/EDIObject.h"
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
} // namespace

CEDIObject* CEIFormat::BoundObject(int objectType) {
    auto& bound = m_boundObjects[objectType];
    if (!bound) {
        auto object = std::make_unique<CEDIObject>();
        if (!object->Init(objectType)) {
            m_boundObjects.erase(objectType);
            return nullptr;
        }
        bound = std::move(object);
    }
    return bound.get();
}

BOOL CEIFormat::GetRecordValue(const std::string& line, int field, CEIFile& file, std::string& text,
                               int& position, int& objectType) {
    try {
        position = -1;
        const int layout = file.GetFileFormat();
        const bool profile = IsProfileRecord(line);
        ProfileId profileId;
        if (profile && !ReadProfileId(line, layout, profileId))
            return FALSE;
        const int type = profile ? TypeOfProfileId(profileId.text)
                                 : (line.size() >= kCodeLength ? TypeOfRecordId(line.substr(1, 2)) : -1);
        if (type < 0)
            return TRUE;
        CEDIObject* object = BoundObject(type);
        if (!object)
            return FALSE;
        text.clear();
        objectType = type;
        if (profile && field == 0) {
            text = CompactProfileId(profileId.text);
            position = int(profileId.valueStart);
            return TRUE;
        }
        const int wanted = profile ? field - 1 : field;
        int exported = 0;
        while (exported < object->GetExportFieldCount() && object->GetExportField(exported) != wanted)
            ++exported;
        if (wanted < 0 || exported == object->GetExportFieldCount())
            return TRUE;
        const auto unterminated = [&] {
            GetMessageLog().ReportMessage(kModule, __LINE__, kValueUnterminated,
                                          object->GetFieldCaption(wanted), exported + 1,
                                          object->GetTypeName());
            return FALSE;
        };
        std::size_t cursor = profile ? profileId.fieldsStart : std::min(kCodeLength, line.size());

        switch (layout) {
        case kLayoutFixed: {
            std::size_t columnCount = 0;
            for (int before = 0; before <= exported; ++before) {
                const int current = object->GetExportField(before);
                const int width = object->GetFieldLength(current, nullptr);
                if (width < 0) {
                    GetMessageLog().ReportMessage(kModule, __LINE__, kNoWidth,
                                                  object->GetFieldCaption(current), object->GetTypeName());
                    return FALSE;
                }
                const bool hex = object->GetFieldDesc(current).keyword.kind == KEYWORD_KIND_BINARY;
                columnCount = std::size_t(width) * (hex ? 2 : 1);
                if (before < exported)
                    cursor = columns::AdvanceCharacters(line, cursor, columnCount);
            }
            // A record that ended before the field does not hold it.
            if (scan::AtRecordEnd(line, cursor))
                return TRUE;
            std::size_t end = cursor;
            for (std::size_t taken = 0; taken < columnCount && !scan::AtRecordEnd(line, end); ++taken)
                end = columns::AdvanceCharacters(line, end, 1);
            text = line.substr(cursor, end - cursor);
            position = int(cursor);
            return TRUE;
        }
        case kLayoutTagged: {
            // Tag by tag, so that neither the tail of a longer keyword nor a value's text is taken for it.
            const std::string keyword = object->GetFieldKeyword(wanted);
            scan::TaggedField read;
            for (;;) {
                const scan::TaggedStep step = scan::NextTaggedField(line, cursor, read);
                if (step == scan::TaggedStep::EndOfRecord)
                    return TRUE;
                if (step != scan::TaggedStep::Field)
                    return unterminated();
                if (read.tag == keyword) {
                    text = read.value;
                    position = text.empty() ? -1 : int(read.valueStart);
                    return TRUE;
                }
            }
        }
        case kLayoutCsv: {
            std::string value;
            std::size_t start = 0;
            for (int before = 0; before <= exported; ++before) {
                const scan::CsvStep step = scan::NextCsvValue(line, cursor, value, start);
                if (step == scan::CsvStep::EndOfRecord)
                    return TRUE;
                if (step != scan::CsvStep::Value)
                    return unterminated();
            }
            text = value;
            position = text.empty() ? -1 : int(start);
            return TRUE;
        }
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
