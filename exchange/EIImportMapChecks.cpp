// The records of a map's object group checked against each other before anything of them is written:
// control-string rows whose lengths, row numbers and continuation marks agree, and nodes whose parents
// are nodes of the map. Another program, an old release or a damaged file may bring rows that do not.
#include "exchange/EIImport.h"

#include "exchange/EIFile.h"
#include "exchange/ExportLayout.h"
#include "exchange/ExportMessages.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {
constexpr int kMapNode = 5507;
constexpr int kControlStringKinds[] = {702, 703, 705, 706, 707};
// Fields of a map node record and of a control-string row record.
constexpr int kNodeId = 1;
constexpr int kNodeParent = 2;
constexpr int kRowOwner = 0;
constexpr int kRowBytes = 3;
constexpr int kRowNumber = 4;
constexpr int kRowContinued = 5;
constexpr int kRowType = 6;
constexpr int kRowData = 7;
// The record header a control-string row's length counts besides its data.
constexpr long long kRowHeaderBytes = 44;

// A number field; a value of 0 is written as none.
bool Number(const std::string& text, long long& number) {
    number = 0;
    return text.empty() || std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
}

struct ControlRow {
    long long number = 0;
    std::string continued;
    std::string line;
};
} // namespace

BOOL CEIImport::CheckMapRecords(ULONGLONG rootOffset) {
    std::set<long long> nodeIds;
    std::vector<std::pair<long long, std::string>> parents;
    std::map<std::tuple<int, std::string, std::string>, std::vector<ControlRow>> controlStrings;
    std::string refused;
    if (!SeekToRecord(rootOffset))
        return FALSE;
    const BOOL read = ReadRecords([&](const Record& record, BOOL& end) {
        std::string text;
        long long number = 0;
        if (record.type == kMapNode) {
            long long parent = 0;
            if (!ReadValue(record.line, kNodeId, text) || !Number(text, number) ||
                !ReadValue(record.line, kNodeParent, text) || !Number(text, parent)) {
                refused = record.line;
                end = TRUE;
                return TRUE;
            }
            nodeIds.insert(number);
            parents.emplace_back(parent, record.line);
            return TRUE;
        }
        if (std::find(std::begin(kControlStringKinds), std::end(kControlStringKinds), record.type) ==
            std::end(kControlStringKinds))
            return TRUE;
        std::string owner;
        std::string type;
        ControlRow row;
        long long bytes = 0;
        if (!ReadValue(record.line, kRowOwner, owner) || !ReadValue(record.line, kRowType, type) ||
            !ReadValue(record.line, kRowNumber, text) || !Number(text, row.number) ||
            !ReadValue(record.line, kRowBytes, text) || !Number(text, bytes) ||
            !ReadValue(record.line, kRowContinued, row.continued) ||
            !ReadValue(record.line, kRowData, text)) {
            refused = record.line;
            end = TRUE;
            return TRUE;
        }
        // The data is written in hexadecimal, padded to its column's width in the fixed layout only.
        const bool dataLengthKnown = m_pFile->GetFileFormat() != kLayoutFixed;
        if (bytes < 0 || (dataLengthKnown && bytes > kRowHeaderBytes + (long long)(text.size() / 2))) {
            refused = record.line;
            end = TRUE;
            return TRUE;
        }
        row.line = record.line;
        controlStrings[{record.type, owner, type}].push_back(std::move(row));
        return TRUE;
    });
    if (!read)
        return FALSE;
    // A parent of -1 is the root's; any other names a node of the map.
    for (const auto& [parent, line] : parents)
        if (refused.empty() && parent != -1 && nodeIds.count(parent) == 0)
            refused = line;
    for (auto& [key, rows] : controlStrings) {
        if (!refused.empty())
            break;
        std::stable_sort(rows.begin(), rows.end(),
                         [](const ControlRow& a, const ControlRow& b) { return a.number < b.number; });
        for (std::size_t i = 0; i < rows.size() && refused.empty(); ++i) {
            const bool last = i + 1 == rows.size();
            // Each row number once; every row but the last says that more follow.
            if ((i > 0 && rows[i].number == rows[i - 1].number) || rows[i].continued != (last ? "0" : "1"))
                refused = rows[i].line;
        }
    }
    if (refused.empty())
        return TRUE;
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kRecordReadError);
    m_strRecordText = refused;
    return FALSE;
}
