// StoredQuerySet: the TQuery recordset of one query type and name (an empty name: every query of the
// type), opened through the query services and handed back however the scope is left.
#pragma once

#include "objmgr/QueryServices.h"

#include <string>

// TQuery's columns.
enum TQueryColumn {
    colType = 0,
    colName = 1,
    colTables = 3,
    colSelect = 4,
    colWhere = 5,
    colOrder = 6,
    colSelectColumns = 7,
    colSortColumns = 8,
    colSortDirections = 9,
    colFilterColumns = 10,
    colFilterValues = 11,
    colFilterPrompts = 12,
    colFilterOperators = 13,
    colFlags = 14,
};

class StoredQuerySet {
public:
    StoredQuerySet(int type, const std::string& name)
        : m_services(GetQueryServices()), m_set(m_services ? m_services->OpenQuerySet(type, name) : nullptr) {
    }
    ~StoredQuerySet() {
        if (m_set != nullptr)
            m_services->CloseRecordset(m_set);
    }
    StoredQuerySet(const StoredQuerySet&) = delete;
    StoredQuerySet& operator=(const StoredQuerySet&) = delete;

    // nullptr when no set could be opened.
    CEDIObSet* Get() const { return m_set; }

private:
    IQueryServices* m_services;
    CEDIObSet* m_set;
};
