/*
 * Reads a map's reference rows into a hash table under their own number, so that a node or command
 * reaches its reference in one lookup.
 */
#include "compile/transform/MapCSRefList.h"

#include "compile/transform/MapCSRowReader.h"

namespace {

constexpr int kReferenceRelation = 28;

enum ReferenceField : int { refUniqueId = 1, refType = 2, refParentId = 3, refPath = 7 };

// The fields the compile reads.
const std::vector<int> kReferenceFields{refUniqueId, refType, refParentId, refPath};

} // namespace

BOOL CMapCSRefList::Load(CEDIObRow& mapRow) {
    return ReadRelationRows(mapRow, kReferenceRelation, kReferenceFields, [this](CEDIObRow& row) {
        AddRef({RowNumber(row, refUniqueId), RowString(row, refType), RowNumber(row, refParentId),
                RowString(row, refPath)});
        return TRUE;
    });
}

const CMapCSRefRow* CMapCSRefList::FindRef(int32_t uniqueId) const {
    const auto it = m_refs.find(uniqueId);
    // The pointer leads into the table itself: it survives later insertions, but a repeated
    // UNIQUEID overwrites the row it shows.
    return it == m_refs.end() ? nullptr : &it->second;
}
