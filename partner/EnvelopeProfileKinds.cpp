#include "partner/EnvelopeProfileKinds.h"

#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/TableRegistry.h"
#include "objmgr/Query.h"

#include <array>

namespace {
constexpr std::array<const char*, 5> kProfileTypes = {"E", "I", "T", "U", "X"};
constexpr int kMapHeaderKind = 500;
constexpr int kDictionaryKind = 300;
constexpr int kDictionaryEnvelopeColumn = 5;
} // namespace

int EnvelopeProfileRelation(const std::string& type, int firstRelation) {
    for (std::size_t i = 0; i < kProfileTypes.size(); ++i)
        if (type == kProfileTypes[i])
            return firstRelation + 2 * int(i);
    return -1;
}

BOOL ReadMapEnvelopeType(CEDILogicalDB* system, const std::string& map, std::string& type) {
    type.clear();
    const TableDesc* maps = FindTableDesc(kMapHeaderKind);
    CEDIDatabase* link = system != nullptr ? system->GetDatabaseFor(kMapHeaderKind) : nullptr;
    if (link == nullptr || maps == nullptr)
        return FALSE;
    // Map headers and standard dictionaries are definitions of the one link, so the map's standard is found
    // inside the dictionary's own SELECT: one statement instead of a read of the map and then one of the
    // dictionary. A map without a standard finds no dictionary.
    const std::string qualifier = link->GetQualifier();
    const std::string mapTable = (qualifier.empty() ? "" : qualifier + ".") + maps->tableName;
    CQuery query(kDictionaryKind);
    if (!query.LoadColumns())
        return FALSE;
    query.SetSelectedColumns({kDictionaryEnvelopeColumn});
    query.SetBoundWhere("STDID IN (SELECT STDID FROM " + mapTable + " WHERE MAPID = ? AND STDID <> '')",
                        {map});
    if (!query.Execute(system, nullptr, FALSE))
        return FALSE;
    if (query.GetRowCount() > 0) {
        // Fixed-width columns come back padded.
        type = query.GetCellText(0, 0);
        type.erase(type.find_last_not_of(' ') + 1);
    }
    return TRUE;
}
