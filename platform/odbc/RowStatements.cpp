/*
 * Finds the table behind a SELECT and writes the INSERT, UPDATE and DELETE texts for it. Names are
 * pasted in exactly as given, while values appear only as "?" markers, so the caller must bind
 * parameters in the order the markers stand.
 */
#include "platform/odbc/RowStatements.h"

#include "platform/base/StrUtil.h"

#include <cctype>

namespace {

std::string Joined(const std::vector<std::string>& items, const char* suffix, const char* separator) {
    std::string out;
    for (const auto& item : items) {
        if (!out.empty())
            out += separator;
        out += item;
        out += suffix;
    }
    return out;
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '"' || c == '$';
}

} // namespace

// For "SELECT 'from x' FROM dbo.T WHERE a=1" the quoted word is skipped and "dbo.T" is returned. A
// doubled quote inside a literal flips the state twice and so leaves it unchanged.
std::string TableNameFromSelect(const std::string& select) {
    // The first FROM that stands as a word outside quotes.
    bool inQuote = false;
    for (std::size_t i = 0; i + 4 <= select.size(); ++i) {
        if (select[i] == '\'')
            inQuote = !inQuote;
        // A name character just before rules out words such as "VALIDFROM" or a column written
        // "t.from".
        if (inQuote || (i > 0 && IsNameChar(select[i - 1])))
            continue;
        const bool isFrom =
            str::EqualsNoCase(std::string_view(select).substr(i, 4), "FROM") &&
            (i + 4 == select.size() || std::isspace(static_cast<unsigned char>(select[i + 4])));
        if (!isFrom)
            continue;
        std::size_t start = i + 4;
        while (start < select.size() && std::isspace(static_cast<unsigned char>(select[start])))
            ++start;
        std::size_t end = start;
        // A parenthesis is no name character, so a subquery after FROM gives an empty name.
        while (end < select.size() && IsNameChar(select[end]))
            ++end;
        return select.substr(start, end - start);
    }
    return {};
}

std::string BuildInsertSql(const std::string& table, const std::vector<std::string>& columns) {
    std::vector<std::string> markers(columns.size(), "?");
    return "INSERT INTO " + table + " (" + Joined(columns, "", ",") + ") VALUES (" +
           Joined(markers, "", ",") + ")";
}

// The SET values are bound first, then the keys: two columns and one key make the key parameter 3.
// At least one key is needed for a complete WHERE clause.
std::string BuildUpdateSql(const std::string& table, const std::vector<std::string>& columns,
                           const std::vector<std::string>& keys) {
    return "UPDATE " + table + " SET " + Joined(columns, "=?", ",") + " WHERE " + Joined(keys, "=?", " AND ");
}

std::string BuildDeleteSql(const std::string& table, const std::vector<std::string>& keys) {
    return "DELETE FROM " + table + " WHERE " + Joined(keys, "=?", " AND ");
}
