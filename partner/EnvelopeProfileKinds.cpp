#include "partner/EnvelopeProfileKinds.h"

#include "objmgr/Query.h"

#include <array>

namespace {
constexpr std::array<const char*, 5> kProfileTypes = {"E", "I", "T", "U", "X"};
constexpr int kMapHeaderKind = 500;
constexpr int kMapNameColumn = 0;
constexpr int kMapDictionaryColumn = 5;
constexpr int kDictionaryKind = 300;
constexpr int kDictionaryNameColumn = 0;
constexpr int kDictionaryEnvelopeColumn = 5;

// The column of the first row of the kind whose key column equals value; empty when there is none.
BOOL ReadFirstCell(CEDILogicalDB* system, int kind, int keyColumn, const std::string& value, int column,
                   std::string& cell) {
    cell.clear();
    CQuery query(kind);
    if (!query.LoadColumns())
        return FALSE;
    query.SetSelectedColumns({column});
    if (!query.AddFilter(keyColumn, "?", " = ", FALSE) || !query.BindFilterValue(0, value) ||
        !query.Execute(system, nullptr, FALSE))
        return FALSE;
    if (query.GetRowCount() > 0) {
        // Fixed-width columns come back padded.
        cell = query.GetCellText(0, 0);
        cell.erase(cell.find_last_not_of(' ') + 1);
    }
    return TRUE;
}
} // namespace

int EnvelopeProfileRelation(const std::string& type, int firstRelation) {
    for (std::size_t i = 0; i < kProfileTypes.size(); ++i)
        if (type == kProfileTypes[i])
            return firstRelation + 2 * int(i);
    return -1;
}

BOOL ReadMapEnvelopeType(CEDILogicalDB* system, const std::string& map, std::string& type) {
    type.clear();
    if (system == nullptr)
        return FALSE;
    std::string dictionary;
    if (!ReadFirstCell(system, kMapHeaderKind, kMapNameColumn, map, kMapDictionaryColumn, dictionary))
        return FALSE;
    return dictionary.empty() || ReadFirstCell(system, kDictionaryKind, kDictionaryNameColumn, dictionary,
                                               kDictionaryEnvelopeColumn, type);
}
