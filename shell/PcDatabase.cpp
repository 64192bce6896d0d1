#include "shell/PcDatabase.h"

#include "platform/base/StrUtil.h"
#include "shell/OdbcStatement.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kSqliteDriver = "SQLite3";
// The rows of a table being rebuilt wait here; a temporary table vanishes with the connection.
constexpr const char* kRebuildCopy = "temp.VL_REBUILD_COPY";

// Table and column names cannot be bound as parameters, so they are quoted, with inner quotes
// doubled: a"b becomes "a""b".
std::string Quote(const std::string& name) {
    return "\"" + str::ReplaceAll(name, "\"", "\"\"") + "\"";
}

// SQLite matches identifiers without regard to case, and so does this comparison.
bool SameName(const std::string& a, const std::string& b) {
    return str::Upper(a) == str::Upper(b);
}

std::vector<std::string> FirstColumn(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> values;
    values.reserve(rows.size());
    for (const auto& row : rows)
        values.push_back(row.at(0));
    return values;
}

// The words of an SQL text: names (bare or quoted, unquoted here), literals and single punctuation.
std::vector<std::string> SqlTokens(const std::string& text) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (std::isalnum(c) || c == '_') {
            std::size_t end = i;
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) ||
                                         text[end] == '_' || text[end] == '$'))
                ++end;
            tokens.push_back(text.substr(i, end - i));
            i = end;
        } else if (c == '"' || c == '`' || c == '[' || c == '\'') {
            // A bracketed name ends at the first closing bracket; for the other three kinds a
            // doubled quote is part of the word.
            const char close = c == '[' ? ']' : static_cast<char>(c);
            std::string word;
            std::size_t end = i + 1;
            for (; end < text.size(); ++end) {
                if (text[end] != close) {
                    word += text[end];
                } else if (close != ']' && end + 1 < text.size() && text[end + 1] == close) {
                    word += close; // a doubled quote stands for itself
                    ++end;
                } else {
                    break;
                }
            }
            // Literals keep their single quotes, so a default value such as 'PRIMARY' is not taken
            // for the keyword.
            tokens.push_back(c == '\'' ? "'" + word + "'" : word);
            // Without a closing quote, end equals the text size and i moves past it, which ends
            // the outer loop.
            i = end + 1;
        } else {
            tokens.emplace_back(1, static_cast<char>(c));
            ++i;
        }
    }
    return tokens;
}

} // namespace

template <class Work> void PcDatabase::InTransaction(Work&& work) {
    // Remembers whether a transaction was started here. If BeginTrans returns false, the work
    // still runs, but there is nothing for this call to commit or roll back.
    const bool transaction = m_db.BeginTrans();
    try {
        work();
        if (transaction)
            m_db.CommitTrans();
    } catch (...) {
        if (transaction)
            m_db.Rollback();
        throw;
    }
}

std::string PrimaryKeyConstraintName(const std::string& createTable) {
    const std::vector<std::string> tokens = SqlTokens(createTable);
    // In "CREATE TABLE T (A INT, CONSTRAINT PK PRIMARY KEY (A))" the match starts at CONSTRAINT
    // and the next token, PK, is returned. A key declared without a constraint name gives the
    // empty text. Adding 3 to i, rather than subtracting it from the size, keeps short texts from
    // wrapping around.
    for (std::size_t i = 0; i + 3 < tokens.size(); ++i)
        if (str::Upper(tokens[i]) == "CONSTRAINT" && str::Upper(tokens[i + 2]) == "PRIMARY" &&
            str::Upper(tokens[i + 3]) == "KEY")
            return tokens[i + 1];
    return "";
}

void PcDatabase::Open(const std::string& path) {
    // A value that could end its own entry would let the path add settings to the connection.
    if (path.find_first_of(";{}") != std::string::npos)
        throw CDBException(SQL_ERROR, "HY000", 0,
                           "The path \"" + path + "\" cannot be used in an ODBC connection string.");
    // noOdbcDialog keeps the driver from asking the user for settings.
    m_db.OpenEx(std::string("Driver=") + kSqliteDriver + ";Database=" + path + ";", CDatabase::noOdbcDialog);
}

// The name is compared as text here and in TableSql, so its case must match the stored name.
bool PcDatabase::TableExists(const std::string& table) {
    return !OdbcStatement::Rows(m_db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?",
                                {table})
                .empty();
}

std::string PcDatabase::TableSql(const std::string& table) {
    const auto rows =
        OdbcStatement::Rows(m_db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {table});
    if (rows.empty())
        throw CDBException(SQL_ERROR, "42S02", 0, "no such table: " + table);
    return rows.front().at(0);
}

std::vector<PcDatabase::Column> PcDatabase::Columns(const std::string& table) {
    std::vector<Column> columns;
    // pragma_table_info: cid, name, type, notnull, dflt_value, pk.
    for (const auto& row : OdbcStatement::Rows(
             m_db, "SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info(?) ORDER BY cid",
             {table}))
        columns.push_back({row.at(0), row.at(1), row.at(2) == "1", row.at(3)});
    // A table has at least one column, so an empty result means that the table does not exist.
    if (columns.empty())
        throw CDBException(SQL_ERROR, "42S02", 0, "no such table: " + table);
    return columns;
}

std::vector<std::string> PcDatabase::FieldNames(const std::string& table) {
    std::vector<std::string> names;
    for (const Column& column : Columns(table))
        names.push_back(column.name);
    return names;
}

// SQLite accepts a new NOT NULL column only with a default that is not NULL, hence the empty text.
void PcDatabase::AddTextField(const std::string& table, const std::string& field, int length) {
    m_db.ExecuteSQL("ALTER TABLE " + Quote(table) + " ADD COLUMN " + Quote(field) +
                    str::Format(" VARCHAR(%d) NOT NULL DEFAULT ''", length));
}

std::vector<std::string> PcDatabase::IndexNames(const std::string& table) {
    // SQLite's own indexes behind a key or a unique constraint carry no name of ours.
    std::vector<std::string> names = FirstColumn(OdbcStatement::Rows(
        m_db,
        "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND name NOT LIKE 'sqlite_%'",
        {table}));
    // SQLite keeps the name of a key constraint only in the table's CREATE text, so it is parsed
    // from there and added to the list.
    if (std::string key = PrimaryKeyConstraintName(TableSql(table)); !key.empty())
        names.push_back(std::move(key));
    return names;
}

void PcDatabase::DropIndex(const std::string& table, const std::string& index) {
    // SQLite has no statement to drop a primary key, so the table is rebuilt without one; any
    // other index is dropped directly.
    if (SameName(PrimaryKeyConstraintName(TableSql(table)), index))
        InTransaction([&] { Rebuild(table, "", {}); });
    else
        m_db.ExecuteSQL("DROP INDEX " + Quote(index));
}

void PcDatabase::CreatePrimaryIndex(const std::string& table, const std::string& index,
                                    std::initializer_list<const char*> fields) {
    InTransaction([&] { Rebuild(table, index, std::vector<std::string>(fields.begin(), fields.end())); });
}

// Must run inside InTransaction: a failure after the DROP would otherwise leave the table missing.
// Column A of type VARCHAR(10) with default '' and column B of type INT, keyed on A under the name
// PK, give the definitions "A" VARCHAR(10) NOT NULL DEFAULT '', "B" INT, CONSTRAINT "PK" PRIMARY
// KEY ("A").
void PcDatabase::Rebuild(const std::string& table, const std::string& keyName,
                         const std::vector<std::string>& keyFields) {
    const std::vector<Column> columns = Columns(table);
    // Read before the table is dropped, because its indexes go with it. Indexes that SQLite made
    // itself have no SQL text and are left out.
    const std::vector<std::string> indexes = FirstColumn(OdbcStatement::Rows(
        m_db, "SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL",
        {table}));
    std::string definitions;
    std::string names;
    for (const Column& column : columns) {
        const bool isKey = std::any_of(keyFields.begin(), keyFields.end(), [&](const std::string& field) {
            return SameName(field, column.name);
        });
        if (!names.empty()) {
            names += ", ";
            definitions += ", ";
        }
        names += Quote(column.name);
        definitions += Quote(column.name) + " " + column.type;
        // SQLite allows NULL in most primary keys unless the column says otherwise, so key fields
        // are made NOT NULL explicitly.
        if (column.required || isKey)
            definitions += " NOT NULL";
        if (!column.defaultValue.empty())
            definitions += " DEFAULT " + column.defaultValue;
    }
    if (!keyName.empty()) {
        definitions += ", CONSTRAINT " + Quote(keyName) + " PRIMARY KEY (";
        // Comparing addresses finds the first field, which gets no comma before it.
        for (const std::string& field : keyFields)
            definitions += (&field == &keyFields.front() ? "" : ", ") + Quote(field);
        definitions += ")";
    }
    // CREATE TABLE AS copies the rows but not the constraints, so the copy serves just as a store
    // for them.
    m_db.ExecuteSQL(std::string("CREATE TABLE ") + kRebuildCopy + " AS SELECT * FROM " + Quote(table));
    m_db.ExecuteSQL("DROP TABLE " + Quote(table));
    m_db.ExecuteSQL("CREATE TABLE " + Quote(table) + " (" + definitions + ")");
    // Rows with a NULL or duplicate key fail here, and the exception makes InTransaction roll the
    // rebuild back.
    m_db.ExecuteSQL("INSERT INTO " + Quote(table) + " (" + names + ") SELECT " + names + " FROM " +
                    kRebuildCopy);
    // Dropped at once, so that a later rebuild on the same connection can use the name again.
    m_db.ExecuteSQL(std::string("DROP TABLE ") + kRebuildCopy);
    // The stored CREATE INDEX texts run unchanged, which works because the new table has the old
    // name and columns.
    for (const std::string& index : indexes)
        m_db.ExecuteSQL(index);
}

std::vector<std::string> PcDatabase::ViewNames() {
    return FirstColumn(OdbcStatement::Rows(m_db, "SELECT name FROM sqlite_master WHERE type = 'view'"));
}

void PcDatabase::DropView(const std::string& view) {
    m_db.ExecuteSQL("DROP VIEW " + Quote(view));
}

// The test SELECT returns no rows but makes SQLite resolve the view. If that fails, the exception
// rolls back the CREATE VIEW as well, so both have to stay in the same transaction.
void PcDatabase::CreateView(const std::string& view, const std::string& select) {
    InTransaction([&] {
        m_db.ExecuteSQL("CREATE VIEW " + Quote(view) + " AS " + select);
        // SQLite checks a view's tables and columns only when it is read.
        OdbcStatement::Rows(m_db, "SELECT * FROM " + Quote(view) + " WHERE 1 = 0");
    });
}
