// The baseline of the import and save benchmarks: a table's rows fetched over plain ODBC and inserted into
// another database with one prepared INSERT per table, all in one transaction: row by row, or as parameter
// arrays of many rows per execution where the client batches its INSERTs too.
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

// Every row of the table (qualified when a qualifier is given) with every column the table registry lists
// for it.
TableCopy ReadTable(CDatabase& source, const std::string& table, const std::string& qualifier = {});
// The rows of each table inserted into the target (qualified when a qualifier is given); the row count.
long InsertPlain(CDatabase& target, const std::string& qualifier, std::vector<TableCopy>& copies);
// The same rows sent `batchRows` at a time as parameter arrays (SQL_ATTR_PARAMSET_SIZE); the row count.
long InsertPlainArrays(CDatabase& target, const std::string& qualifier, const std::vector<TableCopy>& copies,
                       int batchRows);
// Deletes every row of the tables (qualified when a qualifier is given), committed.
void DeleteRows(CDatabase& target, const std::string& qualifier, const std::vector<std::string>& tables);
