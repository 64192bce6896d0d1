// The TQuery rows of the built-in stored queries in their stored form: the transaction-store pair as the
// fix-pack level gives it, and the other built-in queries with their column names turned into the column
// numbers of the query type's table and their conditions into the quoted lists.
#pragma once

#include <string>
#include <vector>

struct StoredQueryRow {
    int type = 0;
    std::string name;
    std::string description;
    std::string selectColumns;
    std::string sortColumns;
    std::string sortDirections;
    std::string filterColumns;
    std::string filterValues;
    std::string filterPrompts;
    std::string filterOperators;
    int flags = 0;
};

// Throws std::logic_error when a built-in query names a column its type's table does not have.
std::vector<StoredQueryRow> BuiltInQueryRows();
