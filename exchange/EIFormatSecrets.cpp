// CEIFormat, secrets: a record's text as the user may see it, every password value in it masked. A record
// shown after a failure may be damaged anywhere, so masking reads it without a report of its own, and where
// it cannot tell where a secret ends it masks the rest of the record.
#include "exchange/EIFormat.h"

#include "core/EDIObject.h"
#include "core/FieldMap.h"
#include "core/SecretColumnNames.h"
#include "core/TableRegistry.h"
#include "exchange/CharacterColumns.h"
#include "exchange/EIFile.h"
#include "exchange/ExportLayout.h"
#include "exchange/ExportRecordTypes.h"
#include "exchange/RecordScan.h"
#include "platform/base/StrUtil.h"

#include <algorithm>

namespace {
constexpr const char* kMask = "****";
constexpr std::size_t kCodeLength = 3;
constexpr std::size_t kProfileIdWidth = 8;

// The end of the record's text, before its CR LF.
std::size_t RecordEnd(const std::string& line) {
    return line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0 ? line.size() - 2 : line.size();
}

// The characters from `start` to `end` masked; an empty value stays empty.
void MaskSpan(std::string& line, std::size_t start, std::size_t end) {
    if (end > start)
        line.replace(start, end - start, kMask);
}

bool HoldsSecretName(std::string_view text) {
    const std::string upper = str::Upper(text);
    std::size_t position = 0;
    // Any word of the text that names a secret column.
    while (position < upper.size()) {
        const std::size_t start = upper.find_first_not_of(" ()?,\"", position);
        if (start == std::string::npos)
            break;
        const std::size_t end = std::min(upper.find_first_of(" ()?,\"", start), upper.size());
        if (IsSecretColumnName(std::string_view(upper).substr(start, end - start)))
            return true;
        position = end;
    }
    return false;
}
} // namespace

std::string CEIFormat::MaskSecrets(const std::string& record, CEIFile& file) {
    return MaskSecrets(record, file.GetFileFormat());
}

std::string CEIFormat::MaskSecrets(const std::string& line, int layout) {
    std::string masked = line;
    if (line.size() < kCodeLength)
        return masked;
    if (layout == kLayoutTagged) {
        // Masked from the back, so that the positions read stay right.
        std::vector<std::pair<std::size_t, std::size_t>> spans;
        std::size_t position = kCodeLength;
        scan::TaggedField field;
        for (;;) {
            const std::size_t fieldStart = position;
            const scan::TaggedStep step = scan::NextTaggedField(line, position, field);
            if (step == scan::TaggedStep::Field || step == scan::TaggedStep::UnclosedValue) {
                // A value whose ")" is missing runs on over the fields after it, a password among them.
                const std::size_t valueEnd = step == scan::TaggedStep::Field ? position - 1 : RecordEnd(line);
                if (IsSecretColumnName(field.tag) || HoldsSecretName(std::string_view(line).substr(
                                                         field.valueStart, valueEnd - field.valueStart)))
                    spans.emplace_back(field.valueStart, valueEnd);
                if (step == scan::TaggedStep::Field)
                    continue;
            } else if (step != scan::TaggedStep::EndOfRecord &&
                       HoldsSecretName(std::string_view(line).substr(fieldStart))) {
                spans.emplace_back(fieldStart, RecordEnd(line));
            }
            break;
        }
        for (auto span = spans.rbegin(); span != spans.rend(); ++span)
            MaskSpan(masked, span->first, span->second);
        return masked;
    }
    const bool profile = line.compare(1, 2, "P2") == 0 || line.compare(1, 2, "P1") == 0;
    std::size_t cursor = kCodeLength;
    int type = -1;
    if (profile && layout == kLayoutFixed) {
        cursor = columns::AdvanceCharacters(line, kCodeLength, kProfileIdWidth);
        std::string id = line.substr(kCodeLength, cursor - kCodeLength);
        id.erase(id.find_last_not_of(' ') + 1);
        type = TypeOfProfileId(id);
    } else if (profile) {
        std::string id;
        std::size_t start = 0;
        scan::NextCsvValue(line, cursor, id, start);
        type = TypeOfProfileId(id);
    } else {
        type = TypeOfRecordId(std::string_view(line).substr(1, 2));
    }
    const TableDesc* table = type >= 0 ? FindTableDesc(type) : nullptr;
    BoundKind* bound = table != nullptr ? BindKind(type) : nullptr;
    if (bound == nullptr)
        return masked;
    CEDIObject* object = bound->object.get();
    auto isSecret = [&](int field) {
        const int column = object->GetFieldColumn(field);
        return column >= 0 && std::size_t(column) < table->columns.size() &&
               (table->columns[std::size_t(column)].flags & COLUMN_SECRET) != 0;
    };
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    const std::size_t end = RecordEnd(line);
    const int count = object->GetExportFieldCount();
    for (int exported = 0; exported < count && cursor < end; ++exported) {
        const int field = object->GetExportField(exported);
        std::size_t next = cursor;
        std::size_t start = cursor;
        bool ended = true;
        if (layout == kLayoutFixed) {
            const int width = object->GetFieldLength(field, bound->row);
            const bool hex = object->GetFieldDesc(field).keyword.kind == KEYWORD_KIND_BINARY;
            ended = width >= 0;
            if (ended)
                next = std::min(columns::AdvanceCharacters(line, cursor, std::size_t(width) * (hex ? 2 : 1)),
                                end);
        } else {
            std::string value;
            ended = scan::NextCsvValue(line, next, value, start) == scan::CsvStep::Value;
        }
        if (!ended) {
            // Where this value ends cannot be told: a secret after it is hidden with the rest of the record.
            for (int later = exported; later < count; ++later)
                if (isSecret(object->GetExportField(later))) {
                    spans.emplace_back(cursor, end);
                    break;
                }
            break;
        }
        if (isSecret(field))
            spans.emplace_back(start, std::min(next, end));
        cursor = next;
    }
    for (auto span = spans.rbegin(); span != spans.rend(); ++span)
        MaskSpan(masked, span->first, span->second);
    return masked;
}
