/*
 * Edits and checks SQL held in strings without parsing it: two functions search for fixed markers
 * that must match exactly, and the third scans characters while tracking quotes.
 */
#include "platform/report/ReportStatement.h"

#include "platform/base/StrUtil.h"

#include <cctype>

namespace {
constexpr const char* kWhere = "\r\nWHERE\r\n";
constexpr const char* kOrderBy = "\r\nORDER BY\r\n";
constexpr const char* kOuterJoin = "{ oj";
} // namespace

std::string RewriteOuterJoin(std::string statement) {
    const std::size_t open = statement.find(kOuterJoin);
    if (open == std::string::npos)
        return statement;
    const std::size_t close = statement.find('}');
    if (close == std::string::npos || close < open)
        return statement;
    // Marker and replacement are both four characters long, so the index in close still points at
    // the brace afterwards.
    statement.replace(open, 4, "(   ");
    statement[close] = ')';
    return statement;
}

std::string SpliceCondition(const std::string& statement, const std::string& condition) {
    if (condition.empty())
        return statement;
    const std::size_t order = statement.find(kOrderBy);
    const std::string head = order == std::string::npos ? statement : statement.substr(0, order);
    const std::string tail = order == std::string::npos ? std::string() : statement.substr(order);
    const std::size_t where = head.find(kWhere);
    if (where == std::string::npos)
        return head + " WHERE (" + condition + ")" + tail;
    const std::size_t conditions = where + std::char_traits<char>::length(kWhere);
    const std::string own = head.substr(conditions);
    // Only blanks follow WHERE here, and wrapping them would leave an empty pair of parentheses
    // before the AND.
    if (str::Trim(own).empty())
        return head.substr(0, conditions) + "(" + condition + ")" + tail;
    // Own conditions a=1 OR b=2 with c=3 added give (a=1 OR b=2) AND (c=3); unwrapped, AND would
    // bind to b=2 alone.
    return head.substr(0, conditions) + "(" + own + ") AND (" + condition + ")" + tail;
}

bool IsSingleSelect(const std::string& statement) {
    const std::string text = str::TrimLeft(statement);
    if (text.size() < 6 || !str::EqualsNoCase(text.substr(0, 6), "SELECT") ||
        (text.size() > 6 && (std::isalnum(static_cast<unsigned char>(text[6])) || text[6] == '_')))
        return false;
    char quote = 0;
    for (char c : text) {
        if (quote != 0) {
            // A doubled quote closes and reopens at once, so the text after it still counts as
            // quoted.
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            return false;
        }
    }
    return quote == 0;
}
