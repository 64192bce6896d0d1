// The statements a recordset writes rows with: generated INSERT, UPDATE and DELETE on the table's key
// columns, every value a parameter marker (never positioned cursor operations: drivers differ there).
#pragma once

#include <string>
#include <vector>

// The table a single-table SELECT reads: the name after FROM, as written (qualifier included); empty when
// the statement names no table.
std::string TableNameFromSelect(const std::string& select);

// INSERT INTO t (a,b) VALUES (?,?)
std::string BuildInsertSql(const std::string& table, const std::vector<std::string>& columns);
// UPDATE t SET a=?,b=? WHERE k1=? AND k2=?
std::string BuildUpdateSql(const std::string& table, const std::vector<std::string>& columns,
                           const std::vector<std::string>& keys);
// DELETE FROM t WHERE k1=? AND k2=?
std::string BuildDeleteSql(const std::string& table, const std::vector<std::string>& keys);
