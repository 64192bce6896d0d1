// CTreeQuery: the stored query of a tree window's query node. The tree names each result row by its key,
// so the query fetches its key columns only.
#pragma once

#include "objmgr/Query.h"

class CTreeQuery : public CQuery {
public:
    using CQuery::CQuery;

    void SelectKeyColumns() { m_selectedColumns = m_keyColumns; }
};
