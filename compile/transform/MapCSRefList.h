// The references of a data transformation map (its EDIMAPREF rows) by UNIQUEID: the element paths and
// variables that the map's nodes and commands point at.
#pragma once

#include "compile/language/MapCSModel.h"
#include "platform/base/Types.h"

#include <unordered_map>

class CEDIObRow;

class CMapCSRefList : public IMapCSRefList {
public:
    // Every reference row of the map; a repeated UNIQUEID replaces the earlier row.
    BOOL Load(CEDIObRow& mapRow);
    void AddRef(const CMapCSRefRow& reference) { m_refs.insert_or_assign(reference.uniqueId, reference); }
    const CMapCSRefRow* FindRef(int32_t uniqueId) const;

private:
    const CMapCSRefRow* FindById(int32_t uniqueId) const override { return FindRef(uniqueId); }

    std::unordered_map<int32_t, CMapCSRefRow> m_refs;
};
