/*
 * Reads back what the schema tool made. UnselectableDescriptors builds one SELECT per registry
 * descriptor of the wanted part and runs it through QueryRows, which throws when the statement
 * fails; the exception becomes an entry in the returned list, so an empty list means the columns
 * and names all resolved.
 */
#include "tests/core/SchemaProbe.h"

#include "core/TableRegistry.h"
#include "platform/base/Exceptions.h"
#include "platform/odbc/Database.h"
#include "tools/schema/SchemaDdl.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::vector<std::string>> QueryRows(CDatabase& db, const std::string& sql) {
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &stmt)))
        throw std::runtime_error("no statement handle");
    std::vector<std::vector<std::string>> rows;
    SQLRETURN rc = SQLExecDirect(stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS);
    // The statement handle is freed before the throw because nothing else owns it.
    if (!SQL_SUCCEEDED(rc)) {
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        db.ThrowDBException(rc);
    }
    SQLSMALLINT columns = 0;
    SQLNumResultCols(stmt, &columns);
    while (SQL_SUCCEEDED(SQLFetch(stmt))) {
        std::vector<std::string>& row = rows.emplace_back();
        for (SQLUSMALLINT c = 1; c <= columns; ++c) {
            // One column gives at most 4095 characters plus the terminator.
            char buffer[4096] = {};
            SQLLEN length = 0;
            SQLGetData(stmt, c, SQL_C_CHAR, buffer, sizeof buffer, &length);
            row.emplace_back(length == SQL_NULL_DATA ? "" : buffer);
        }
    }
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    return rows;
}

std::vector<std::string> UnselectableDescriptors(CDatabase& db, const SchemaDdl& ddl, SchemaPart part) {
    std::vector<std::string> failures;
    for (const TableRegistryEntry& entry : TableRegistry()) {
        const TableDesc& desc = *entry.desc;
        const bool configuration = desc.kind == TABLE_KIND_CONFIGURATION;
        // Descriptors of the configuration kind belong to SchemaPart::Configuration, and
        // descriptors of the other kinds belong to the other part.
        if (configuration != (part == SchemaPart::Configuration))
            continue;
        std::string sql = "SELECT ";
        for (const ColumnDesc& column : desc.columns)
            sql += std::string(&column == &desc.columns.front() ? "" : ", ") + column.name;
        for (const FixedColumnDesc& fixed : desc.fixedColumns)
            sql += std::string(", ") + fixed.name;
        // The condition matches no row, so the query costs nothing on a full table, yet the server
        // must still resolve the table and column names.
        sql += " FROM " + ddl.QualifiedName(desc.tableName) + " WHERE 1 = 0";
        try {
            QueryRows(db, sql);
        } catch (const CDBException& e) {
            failures.push_back(std::to_string(entry.objectType) + " " + desc.tableName + ": " + e.m_strError);
        }
    }
    return failures;
}
