/*
 * Generates the SQL that creates one part of the schema, for SQLite or PostgreSQL, without running
 * it. Statements puts the parts together: it merges the registry's descriptors into one shape per
 * table, picks those that belong to the part, and adds the transaction-store tables and the views
 * for the definitions. Names pass through QualifiedName, so one object serves one dialect and one
 * qualifier. Each statement tolerates what already exists, which lets the whole list run again on
 * a finished database.
 */
#include "tools/schema/SchemaDdl.h"

#include "core/TypedValue.h"
#include "platform/base/StrUtil.h"
#include "shell/TransactionStoreKeys.h"
#include "tools/schema/SchemaViews.h"
#include "tools/schema/TransactionStoreTables.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

// Equals the VARCHAR(40) that the system list casts a qualifier to.
constexpr std::size_t kMaxQualifierLength = 40;
constexpr const char* kVersionTable = "EDIPSVL";

struct TableShape {
    std::string name;
    int kind = 0;
    std::vector<ColumnDesc> columns;
};

// The times the recordset stamps with the current second.
bool IsStampedTime(int type) {
    return type == tcDateStampWrite || type == tcDateStampInsert || type == tcTimeOfDayStampWrite ||
           type == tcTimeOfDayStampInsert || type == tcDateTimeStampWrite || type == tcDateTimeStampInsert;
}

bool IsView(std::string_view name) {
    const auto views = SchemaViews();
    return std::any_of(views.begin(), views.end(),
                       [&](const ViewDefinition& view) { return name == view.name; });
}

// One shape per table name, in registry order. Descriptors that share a table contribute the union of
// their columns (and their fixed columns), first descriptor first.
const std::vector<TableShape>& TableShapes() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const auto shapes = [] {
        std::vector<TableShape> list;
        auto addColumn = [](TableShape& shape, const ColumnDesc& column) {
            const bool known =
                std::any_of(shape.columns.begin(), shape.columns.end(),
                            [&](const ColumnDesc& c) { return std::string_view(c.name) == column.name; });
            if (!known)
                shape.columns.push_back(column);
        };
        for (const TableRegistryEntry& entry : TableRegistry()) {
            const TableDesc& desc = *entry.desc;
            auto shape = std::find_if(list.begin(), list.end(),
                                      [&](const TableShape& s) { return s.name == desc.tableName; });
            if (shape == list.end()) {
                // The first descriptor of a table also fixes its kind, and with it the part the
                // table is created in.
                list.push_back({desc.tableName, desc.kind, {}});
                // The push_back may have moved the list, so the iterator is taken anew.
                shape = list.end() - 1;
            }
            for (const ColumnDesc& column : desc.columns)
                addColumn(*shape, column);
            for (const FixedColumnDesc& fixed : desc.fixedColumns)
                addColumn(*shape, ColumnDesc{fixed.type, 0, fixed.length, fixed.name, ""});
        }
        return list;
    }();
    return shapes;
}

bool BelongsTo(const TableShape& shape, SchemaPart part) {
    // The configuration database carries a version record of its own, checked like a system's.
    if (shape.name == kVersionTable)
        return true;
    // Compares two yes-or-no answers: configuration tables go with the configuration part, and
    // tables of any other kind with the definitions.
    return (shape.kind == TABLE_KIND_CONFIGURATION) == (part == SchemaPart::Configuration);
}

// The name the transaction-store tables give their primary key; empty for the other tables.
std::string_view PrimaryKeyName(std::string_view table) {
    for (const TransactionStoreKey& key : kTransactionStoreKeys)
        if (table == key.table)
            return key.newIndex;
    return {};
}

} // namespace

bool IsQualifierIdentifier(std::string_view text) {
    if (text.empty() || text.size() > kMaxQualifierLength)
        return false;
    // The qualifier is put into the SQL unquoted, so it has to be a plain identifier: "_A1"
    // passes, "1A" and "A-1" do not. PostgreSQL folds unquoted names to lower case, so "EDI" and
    // "edi" mean the same schema.
    if (!std::isalpha(static_cast<unsigned char>(text[0])) && text[0] != '_')
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

SchemaDdl::SchemaDdl(SqlDialect dialect, std::string qualifier)
    : m_dialect(dialect), m_qualifier(std::move(qualifier)) {
    if (!m_qualifier.empty() && !IsQualifierIdentifier(m_qualifier))
        throw std::invalid_argument("The qualifier \"" + m_qualifier + "\" is not an identifier.");
}

std::string SchemaDdl::ColumnType(const ColumnDesc& column) const {
    const int type = column.type;
    // A column without a length becomes VARCHAR(255).
    if (IsCharacterType(type) || type == tcFixedText)
        return str::Format("VARCHAR(%d)", column.length > 0 ? column.length : 255);
    if (IsByteArrayType(type))
        return m_dialect == SqlDialect::PostgreSQL ? "BYTEA" : "BLOB";
    switch (type) {
    case tcDouble:
        return "DOUBLE PRECISION";
    case tcFloat16:
    case tcFloat17:
        return "REAL";
    case tcTimeValue:
    case tcTimestamp:
        return "TIMESTAMP";
    case tcTimeOfDayValue:
        return "TIME";
    default:
        return "INTEGER"; // flags, bytes, integers and the times held as seconds
    }
}

std::string SchemaDdl::QualifiedName(std::string_view table) const {
    return m_qualifier.empty() ? std::string(table) : m_qualifier + "." + std::string(table);
}

std::string SchemaDdl::VersionRecordText() {
    return std::string(kRelease) + "4.1   NN";
}

std::string SchemaDdl::CreateTable(std::string_view name, std::span<const ColumnDesc> columns) const {
    std::string sql = "CREATE TABLE IF NOT EXISTS " + QualifiedName(name) + " (";
    std::vector<std::string> keys;
    // A key made of a stamped time alone would refuse a second row written in the same second (the message
    // log writes several), so such a table gets no primary key.
    bool keyIsOnlyTime = true;
    for (const ColumnDesc& column : columns) {
        // Comparing addresses finds the first column only because the loop variable is a reference
        // into the span; with a copy each column would get a comma. The key list below relies on
        // the same.
        if (&column != &columns.front())
            sql += ", ";
        sql += std::string(column.name) + " " + ColumnType(column);
        if (column.flags & COLUMN_KEY) {
            // SQLite accepts NULL in most primary key columns unless they are declared NOT NULL.
            sql += " NOT NULL";
            keys.push_back(column.name);
            // Stays true only while each key column so far is a stamped time. A key of a stamped
            // time and an integer therefore still becomes a primary key, and a stamped time alone
            // does not.
            keyIsOnlyTime = keyIsOnlyTime && IsStampedTime(column.type);
        }
    }
    if (!keys.empty() && !keyIsOnlyTime) {
        sql += ", ";
        if (const std::string_view keyName = PrimaryKeyName(name); !keyName.empty())
            sql += "CONSTRAINT " + std::string(keyName) + " ";
        sql += "PRIMARY KEY (";
        for (const std::string& key : keys)
            sql += (&key == &keys.front() ? "" : ", ") + key;
        sql += ")";
    }
    return sql + ")";
}

std::string SchemaDdl::CreateView(std::string_view name, std::string_view select) const {
    // With qualifier "EDI", "FROM &HLQ.T1" becomes "FROM EDI.T1", and with none "FROM T1"; the
    // marker includes its dot, so no stray dot remains.
    const std::string body = str::ReplaceAll(select, "&HLQ.", m_qualifier.empty() ? "" : m_qualifier + ".");
    // The dialects differ here: PostgreSQL has no IF NOT EXISTS for plain views and SQLite has no
    // OR REPLACE. A rerun thus redefines a view on PostgreSQL but keeps the existing one on
    // SQLite.
    if (m_dialect == SqlDialect::PostgreSQL)
        return "CREATE OR REPLACE VIEW " + QualifiedName(name) + " AS " + body;
    return "CREATE VIEW IF NOT EXISTS " + QualifiedName(name) + " AS " + body;
}

std::string SchemaDdl::InsertVersionRecord() const {
    const std::string table = QualifiedName(kVersionTable);
    // The record text stands inside a quoted literal, so it must not contain a single quote. An
    // existing 'V' row is kept whatever text it holds.
    return "INSERT INTO " + table + " (SYSKEY, SYSDATA) SELECT 'V', '" + VersionRecordText() +
           "' WHERE NOT EXISTS (SELECT 1 FROM " + table + " WHERE SYSKEY = 'V')";
}

std::vector<std::string> SchemaDdl::Statements(SchemaPart part) const {
    std::vector<std::string> statements;
    // Comes first, because the tables below are created inside this schema.
    if (m_dialect == SqlDialect::PostgreSQL && !m_qualifier.empty())
        statements.push_back("CREATE SCHEMA IF NOT EXISTS " + m_qualifier);
    for (const TableShape& shape : TableShapes())
        if (BelongsTo(shape, part) && !IsView(shape.name))
            statements.push_back(CreateTable(shape.name, shape.columns));
    if (part == SchemaPart::Definitions) {
        // A table that the registry loop has already created under the same name keeps that shape,
        // because of IF NOT EXISTS.
        for (const StoreTableDefinition& table : TransactionStoreTables())
            statements.push_back(CreateTable(table.name, table.columns));
        // Views follow the tables they select from, as PostgreSQL checks those when it creates a
        // view. For the same reason a view that reads another has to come after it in SchemaViews.
        for (const ViewDefinition& view : SchemaViews())
            statements.push_back(CreateView(view.name, view.select));
    }
    statements.push_back(InsertVersionRecord());
    return statements;
}
