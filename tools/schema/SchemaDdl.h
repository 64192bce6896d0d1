// The DDL of the client's databases, written from the table registry: the configuration database's
// tables, a system's definition tables and views, and the version record both carry. Every statement
// may run again on a database that has it already and then changes nothing.
#pragma once

#include "core/TableRegistry.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class SqlDialect { SQLite, PostgreSQL };

// The configuration database, or the definitions database of one system.
enum class SchemaPart { Configuration, Definitions };

class SchemaDdl {
public:
    // The release every database created here is stamped with.
    static constexpr const char* kRelease = "040100";

    // The qualifier is the PostgreSQL schema (or the SQLite database attached under that name); empty
    // for none. Throws std::invalid_argument when it is not an identifier.
    SchemaDdl(SqlDialect dialect, std::string qualifier);

    // Creates the schema (PostgreSQL with a qualifier), the tables, the views and the version record.
    std::vector<std::string> Statements(SchemaPart part) const;

    std::string ColumnType(const ColumnDesc& column) const;
    // "QUALIFIER.NAME", or the name alone without a qualifier.
    std::string QualifiedName(std::string_view table) const;
    // The SYSDATA text of a new version record: release, version, the two version flags, no update mark.
    static std::string VersionRecordText();

    SqlDialect Dialect() const { return m_dialect; }
    const std::string& Qualifier() const { return m_qualifier; }

private:
    std::string CreateTable(std::string_view name, std::span<const ColumnDesc> columns) const;
    std::string CreateView(std::string_view name, std::string_view select) const;
    std::string InsertVersionRecord() const;

    SqlDialect m_dialect;
    std::string m_qualifier;
};

// TRUE when the text can be a qualifier: a letter or underscore, then letters, digits and underscores,
// at most 40 characters (the length of the qualifier column).
bool IsQualifierIdentifier(std::string_view text);
