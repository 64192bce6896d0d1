/*
 * Translates condition operators between display and SQL text by linear search of kQueryOperators,
 * comparing whole strings.
 */
#include "objmgr/QueryOperators.h"

#include "objmgr/QueryOperatorTable.h"

std::string QueryOperatorToSql(const std::string& display) {
    for (const QueryOperator& op : kQueryOperators)
        if (display == op.display)
            return op.sql;
    return {};
}

std::string SqlToQueryOperator(const std::string& sql) {
    // "=" becomes " = " and matches, while " =" already starts with a blank, stays unpadded and
    // comes back unchanged.
    std::string padded = !sql.empty() && sql.front() == ' ' ? sql : " " + sql + " ";
    for (const QueryOperator& op : kQueryOperators)
        if (padded == op.sql)
            return op.display;
    return padded;
}

bool IsQueryOperatorSql(const std::string& sql) {
    for (const QueryOperator& op : kQueryOperators)
        if (sql == op.sql)
            return true;
    return false;
}
