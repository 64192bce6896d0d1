// PcDatabase: a system's PC database file (SQLite, reached through its ODBC driver) with the schema
// look-ups and changes the fix-pack update makes: fields, named indexes (the primary one included), and
// views. SQLite cannot change a table's primary key in place, so a key change rebuilds the table with its
// rows, its other columns and its other indexes, in one transaction. Failures throw CDBException.
#pragma once

#include "platform/odbc/Database.h"

#include <initializer_list>
#include <string>
#include <vector>

class PcDatabase {
public:
    // Opens the database file.
    void Open(const std::string& path);
    void Close() { m_db.Close(); }

    bool TableExists(const std::string& table);
    std::vector<std::string> FieldNames(const std::string& table);
    // Existing rows get the empty text.
    void AddTextField(const std::string& table, const std::string& field, int length);

    // The table's named indexes: its own indexes and the name of its primary-key constraint.
    std::vector<std::string> IndexNames(const std::string& table);
    void DropIndex(const std::string& table, const std::string& index);
    // The fields, ascending, become the table's primary key under the name; they become required.
    void CreatePrimaryIndex(const std::string& table, const std::string& index,
                            std::initializer_list<const char*> fields);

    std::vector<std::string> ViewNames();
    void DropView(const std::string& view);
    // Creates the view, and keeps it only when its SELECT runs against the tables it names.
    void CreateView(const std::string& view, const std::string& select);

private:
    struct Column {
        std::string name;
        std::string type;
        bool required = false;
        std::string defaultValue; // SQL text; empty for none
    };
    std::string TableSql(const std::string& table);
    std::vector<Column> Columns(const std::string& table);
    // Rebuilds the table with the primary key given (none when keyName is empty).
    void Rebuild(const std::string& table, const std::string& keyName,
                 const std::vector<std::string>& keyFields);
    // Runs the work in one transaction: all of it or nothing.
    template <class Work> void InTransaction(Work&& work);

    CDatabase m_db;
};

// The name of the primary-key constraint ("CONSTRAINT name PRIMARY KEY") of a CREATE TABLE text, or empty.
std::string PrimaryKeyConstraintName(const std::string& createTable);
