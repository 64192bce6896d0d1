/*
 * Builds SQL text by plain string joining and sends finished rows to the database in batches.
 * Nothing is bound as a parameter, so callers must turn texts into literals with SqlText before a
 * row reaches InsertRows.
 */
#include "tests/support/FixtureRows.h"

#include "platform/odbc/Database.h"

#include <cstdio>

namespace {
constexpr std::size_t kRowsPerInsert = 200;
} // namespace

std::string SqlText(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c;
        if (c == '\'')
            quoted += c;
    }
    return quoted + "'";
}

std::string SqlTuple(std::initializer_list<std::string> literals) {
    std::string row = "(";
    for (const std::string& literal : literals) {
        if (row.size() > 1)
            row += ", ";
        row += literal;
    }
    return row + ")";
}

std::string Padded(int value, int width) {
    // The width is a minimum: Padded(7, 4) gives "0007", while Padded(12345, 4) keeps all five
    // digits.
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

void InsertRows(CDatabase& db, const std::string& table, const std::string& columns,
                const std::vector<std::string>& rows) {
    // An empty list sends no statement, and 450 rows go as 200, 200 and 50.
    for (std::size_t first = 0; first < rows.size(); first += kRowsPerInsert) {
        std::string sql = "INSERT INTO " + table + " (" + columns + ") VALUES ";
        for (std::size_t i = first; i < rows.size() && i < first + kRowsPerInsert; ++i)
            sql += (i > first ? ", " : "") + rows[i];
        db.ExecuteSQL(sql);
    }
}
