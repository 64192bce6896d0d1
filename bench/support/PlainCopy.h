// The baseline of the import benchmarks: a table's rows fetched over plain ODBC and inserted into another
// database with one prepared INSERT per table, all in one transaction.
#pragma once

#include "platform/odbc/Database.h"

#include <string>
#include <vector>

struct ColumnValue {
    std::vector<char> bytes;
    SQLLEN indicator = SQL_NULL_DATA;
};

struct TableCopy {
    std::string table;
    std::vector<std::string> columns;
    std::vector<bool> binary;
    std::vector<std::vector<ColumnValue>> rows;
};

// Every row of the table with every column the table registry lists for it.
TableCopy ReadTable(CDatabase& source, const std::string& table);
// The rows of each table inserted into the target (qualified when a qualifier is given); the row count.
long InsertPlain(CDatabase& target, const std::string& qualifier, std::vector<TableCopy>& copies);
