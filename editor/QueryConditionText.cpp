/*
 * Converts a filter condition between its stored SQL text and the texts a user reads and types.
 * Outward, ConditionDisplayParts splits the value and ConditionLine joins the parts with label and
 * operator. Inward, StoredCondition makes each text a literal through LiteralOf and joins the
 * bounds again. Both ways depend on column type and operator.
 */
#include "editor/QueryConditionText.h"

#include "core/TypedValue.h"
#include "objmgr/FilterLiteral.h"
#include "objmgr/QueryOperators.h"

namespace {
// The blanks are part of the operator text, and comparisons with it are exact.
constexpr const char* kBetween = " BETWEEN ";
constexpr const char* kBoundSeparator = ",,";
constexpr const char* kAskedValue = "?";
constexpr const char* kGap = "    ";

// The list operators are never offered for new conditions; a stored list "(a, b)" is shown and taken back
// as the list literal it is.
bool IsListOperator(const std::string& sqlOperator) {
    return sqlOperator == " IN " || sqlOperator == " NOT IN ";
}

// When the conversion returns false, the literal is shown as it is stored.
std::string DisplayValue(int type, const std::string& sqlOperator, const std::string& literal) {
    if (literal.empty() || literal == kAskedValue)
        return kAskedValue;
    if (IsListOperator(sqlOperator))
        return literal;
    std::string text;
    return ConvertTimestampText(literal, text, type) ? text : literal;
}

// An empty text skips the parsers. A list goes whole to its own routine, since ParseTypedValue is
// used for single values.
BOOL LiteralOf(int type, const std::string& sqlOperator, const std::string& text, std::string& literal) {
    if (text.empty()) {
        literal = kAskedValue;
        return TRUE;
    }
    if (IsListOperator(sqlOperator))
        return NormalizeFilterLiteral(text, type, sqlOperator, literal);
    return ParseTypedValue(text, literal, type);
}
} // namespace

void ConditionDisplayParts(const CQuery& query, const QueryCondition& condition, std::string& from,
                           std::string& to) {
    std::string fromPart = condition.value;
    std::string toPart;
    if (condition.sqlOperator == kBetween) {
        // The first ",," divides the bounds: "10,,20" gives "10" and "20". Without one, both parts
        // are empty and show as "?".
        const std::size_t separator = condition.value.find(kBoundSeparator);
        fromPart = separator == std::string::npos ? std::string() : condition.value.substr(0, separator);
        toPart = separator == std::string::npos ? std::string() : condition.value.substr(separator + 2);
    }
    const int type = query.GetColumnType(condition.column);
    from = DisplayValue(type, condition.sqlOperator, fromPart);
    to =
        condition.sqlOperator == kBetween ? DisplayValue(type, condition.sqlOperator, toPart) : std::string();
}

std::string ConditionLine(const CQuery& query, const QueryCondition& condition) {
    std::string from;
    std::string to;
    ConditionDisplayParts(query, condition, from, to);
    std::string line = query.GetColumnLabel(condition.column) + kGap +
                       SqlToQueryOperator(condition.sqlOperator) + kGap + from;
    if (condition.sqlOperator == kBetween)
        line += " AND " + to;
    return line;
}

BOOL StoredCondition(const CQuery& query, const TypedCondition& typed, const std::string& unknownOperator,
                     QueryCondition& condition, std::string& refused) {
    std::string sqlOperator = QueryOperatorToSql(typed.operatorText);
    if (sqlOperator.empty())
        sqlOperator = unknownOperator;
    const int column = query.FindColumnByLabel(typed.columnLabel);
    const int type = query.GetColumnType(column);
    std::string from;
    std::string to;
    if (!LiteralOf(type, sqlOperator, typed.from, from)) {
        refused = typed.from;
        return FALSE;
    }
    // For other operators the to-text is ignored, whatever it holds; the dialog may have filled it
    // with a copy of the from-text.
    if (sqlOperator == kBetween && !LiteralOf(type, sqlOperator, typed.to, to)) {
        refused = typed.to;
        return FALSE;
    }
    condition.column = column;
    condition.sqlOperator = std::move(sqlOperator);
    condition.prompt = typed.prompt;
    // Tests the operator in the condition because the local string has been moved from. Bounds 10
    // and an empty text give "10,,?".
    condition.value = condition.sqlOperator == kBetween ? from + kBoundSeparator + to : from;
    return TRUE;
}
