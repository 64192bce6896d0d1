// CEIFile, reading records: each record's object type and whether it can be imported, from its code.
#include "exchange/EIFile.h"

#include "exchange/ControlStringDetailTable.h"
#include "exchange/EIFormat.h"
#include "exchange/ExportMessages.h"
#include "exchange/ExportRecordTypes.h"
#include "exchange/TranslationTableTypeTable.h"
#include "services/MessageLog.h"

namespace {
constexpr const char* kModule = "Eifile";
constexpr std::size_t kCodeLength = 3;
constexpr int kControlString = 701;
constexpr int kEnvelopeControlString = 704;
constexpr std::string_view kEnvelopeFamilies = "EITUX";
constexpr int kTableTypeField = 6;
constexpr std::size_t kControlStringValuesFrom = 5;
constexpr std::size_t kControlStringMarkersFrom = 8;

bool HasCharacters23(const std::string& line, std::string_view characters) {
    return line.size() >= kCodeLength && line.compare(1, 2, characters) == 0;
}

// A control-string header names an envelope control string by a one-character value (the envelope
// family); any longer value, or none, is a map's control string.
int ControlStringHeaderType(const std::string& line) {
    const std::size_t open = line.find('(', kControlStringValuesFrom);
    if (open == std::string::npos || open + 2 >= line.size() || line[open + 2] != ')')
        return kControlString;
    return kEnvelopeFamilies.find(line[open + 1]) != std::string_view::npos ? kEnvelopeControlString : -1;
}

int ControlStringDetailType(const std::string& line) {
    for (const ControlStringDetailEntry& entry : kControlStringDetails)
        if (line.find(entry.marker, kControlStringMarkersFrom) != std::string::npos)
            return entry.objectType;
    return kEnvelopeControlStringDetail;
}

int TableEntryType(int tableType) {
    for (const TranslationTableType& table : kTranslationTableTypes)
        if (table.headerType == tableType)
            return table.entryType;
    return kEntryWithoutHeader;
}
} // namespace

int CEIFile::ReadRecord(std::string& line) {
    const int read = ReadLine(line);
    if (read == 0)
        GetMessageLog().ReportMessage(kModule, __LINE__, kRecordReadError);
    if (read <= 0)
        return read;
    const std::string_view code = std::string_view(line).substr(0, kCodeLength);
    // A run of records with one code is classified once; headers, control-string details, profiles and
    // table headers each carry what decides their type.
    const bool classify = code != m_strLastCode || HasCharacters23(line, "C2") ||
                          HasCharacters23(line, "P2") || HasCharacters23(line, "B1") ||
                          code.substr(0, 2) == "0C";
    if (!classify)
        return read;
    const BOOL classified = ClassifyRecord(line);
    m_strLastCode = code;
    if (!classified) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kRecordReadError);
        return 0;
    }
    return read;
}

BOOL CEIFile::ClassifyRecord(const std::string& line) {
    m_bImportable = TRUE;
    const std::string_view code = std::string_view(line).substr(0, kCodeLength);
    // Headers, trailers and the profile record 7P1 are never imported.
    if (code.substr(0, 2) == "0C" || code == "000" || HasCharacters23(line, "P1")) {
        m_nRecordType = -1;
        m_bImportable = FALSE;
    } else if (HasCharacters23(line, "G1")) {
        m_nRecordType = ControlStringHeaderType(line);
    } else if (HasCharacters23(line, "C2")) {
        m_nRecordType = ControlStringDetailType(line);
    } else if (HasCharacters23(line, "B1")) {
        return ClassifyTableHeader(line);
    } else if (line.size() >= kCodeLength && line[1] == 'B') {
        m_nRecordType = TableEntryType(m_nTableType);
    } else if (HasCharacters23(line, "P2")) {
        return ClassifyProfile(line);
    } else {
        m_nRecordType = line.size() >= kCodeLength ? TypeOfRecordId(code.substr(1, 2)) : -1;
        m_bImportable = m_nRecordType >= 0;
    }
    return TRUE;
}

BOOL CEIFile::ClassifyTableHeader(const std::string& line) {
    std::string tableType;
    int position = -1;
    int objectType = -1;
    if (!m_pFormat->GetRecordValue(line, kTableTypeField, *this, tableType, position, objectType))
        return FALSE;
    for (const TranslationTableType& table : kTranslationTableTypes) {
        if (!tableType.empty() && tableType[0] == table.letter) {
            m_nRecordType = m_nTableType = table.headerType;
            return TRUE;
        }
    }
    GetMessageLog().ReportMessage(kModule, __LINE__, kUndefinedTableType, tableType);
    return FALSE;
}

BOOL CEIFile::ClassifyProfile(const std::string& line) {
    std::string profileId;
    int position = -1;
    int objectType = -1;
    if (!m_pFormat->GetRecordValue(line, 0, *this, profileId, position, objectType))
        return FALSE;
    // A PROFID that names no kind (the activity log's LOGDATA among them) marks a record never imported.
    m_bImportable = !profileId.empty() && profileId != "LOGDATA";
    m_nRecordType = m_bImportable ? objectType : -1;
    return TRUE;
}
