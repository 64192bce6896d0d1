// CQuery: a stored query of the query engine and the row fetch behind list windows. What is here is the
// part an action query builds on: the object type, the statement text and the column catalogue.
#pragma once

#include "core/EDIObSet.h"
#include "core/TableRegistry.h"
#include "platform/base/Types.h"
#include "shell/RetryLoop.h"

#include <string>
#include <vector>

class CQuery {
public:
    // An empty query for the object type: no name, no definition, an empty SELECT text.
    explicit CQuery(int objectType) : m_nObjectType(objectType) {}
    virtual ~CQuery() = default;
    CQuery(const CQuery&) = delete;
    CQuery& operator=(const CQuery&) = delete;

    int GetObjectType() const { return m_nObjectType; }
    const std::string& GetSelectText() const { return m_strSelect; }

    // Reads the column catalogue of the object type from the table registry; FALSE when the type has no
    // key columns, or after reporting an exception.
    BOOL LoadColumns() {
        try {
            if (FindTableDesc(m_nObjectType) == nullptr)
                return FALSE;
            const CEDIObSet catalogue(m_nObjectType);
            std::vector<int> keys;
            std::vector<int> keyTypes;
            if (!catalogue.GetColumnLabels(m_columnLabels) || !catalogue.GetKeyColumns(keys) ||
                !catalogue.GetKeyColumnTypes(keyTypes))
                return FALSE;
            m_keyColumns.assign(keys.begin(), keys.end());
            m_keyTypes.assign(keyTypes.begin(), keyTypes.end());
            return m_keyColumns.empty() ? FALSE : TRUE;
        } catch (...) {
            ReportCurrentException("Query", __LINE__);
            return FALSE;
        }
    }

protected:
    int m_nObjectType;
    std::string m_strSelect; // the statement the engine executes
    std::vector<std::string> m_columnLabels;
    std::vector<UINT> m_keyColumns;
    std::vector<UINT> m_keyTypes;
};
