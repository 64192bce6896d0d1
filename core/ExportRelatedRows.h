// CExportRelatedRows: the records an export walk's relations refer to, read once for the whole walk.
//
// Each record of a walk looks up the records of its relations by its own link values: a dictionary's
// 50,000 record members would send two queries each. After a few look-ups of one relation, its child's
// records under the links that are the same for every record of the walk (those on the walk's own filter
// fields, and fixed values) are read in one query, in the relation's order, and every later look-up is
// served from them, grouped by the values of the other links.
#pragma once

#include "platform/base/Types.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class CEDIObject;
class CEDIObRow;

class CExportRelatedRows {
public:
    explicit CExportRelatedRows(const CEDIObject& walker);
    ~CExportRelatedRows();
    CExportRelatedRows(const CExportRelatedRows&) = delete;
    CExportRelatedRows& operator=(const CExportRelatedRows&) = delete;

    // The child records that opening the relation from the row would give, in the same order; nullptr when
    // the row opens the child itself (early look-ups, links no walk record shares, a link without a value).
    // `failed` tells a failed read.
    const std::vector<CEDIObRow*>* Find(CEDIObRow& row, int relation, BOOL& failed);

private:
    struct Related {
        int lookups = 0;
        BOOL read = FALSE;
        BOOL shared = FALSE; // some links are the same for every record of the walk
        std::vector<char> sharedLinks;
        const CEDIObject* child = nullptr;
        std::vector<CEDIObRow*> rows; // owned
        std::unordered_map<std::string, std::vector<CEDIObRow*>> groups;
    };

    BOOL FindSharedLinks(int relation, Related& related) const;
    BOOL Read(CEDIObRow& row, int relation, Related& related);
    // The values of the links not shared, as the child's filter compares them; FALSE when one has none.
    BOOL RowKey(const CEDIObRow& row, int relation, const Related& related, std::string& key) const;

    const CEDIObject& m_walker;
    std::map<int, Related> m_related;
};
