// CActionQuery: runs a statement written as text against a system's link, its table names carrying the
// qualifier placeholder "&HLQ.". A SELECT is fetched through the query engine; anything else is executed.
#pragma once

#include "objmgr/Query.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class CEDILogicalDB;

class CActionQuery : public CQuery {
public:
    explicit CActionQuery(int objectType);
    ~CActionQuery() override;

    // Takes the system's qualifier for the object type and loads the column catalogue.
    BOOL Open(CEDILogicalDB* system);
    // The statement with every "&HLQ." replaced by the qualifier and a dot; none empties it.
    BOOL SetSQL(const std::optional<std::string>& text);
    // The texts bound to the statement's "?" markers, in order, when it runs as a query (CQuery::Execute).
    // Call after Open, which empties them.
    void SetValues(std::vector<std::string> values) { m_statementValues = std::move(values); }
    // The columns of the object type that a SELECT of its own shape fills, in the order it selects them; the
    // type's key columns lead, as the query reads its rows by them. Call after Open.
    void SetResultColumns(const std::vector<int>& columns);
    // Executes the statement directly.
    BOOL Execute();
    // Executes it with these texts bound to its "?" markers in order: values never become statement text.
    BOOL Execute(const std::vector<std::string>& values);

private:
    CEDILogicalDB* m_pSystem = nullptr;
    std::string m_strPrefix;
};
