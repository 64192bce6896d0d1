// A filter condition of a stored query as the user reads and types it. A condition keeps its value as SQL
// literal text; the query editor shows it converted back by the column's type and turns what the user
// types into a literal of that type again, so a value reaches the stored query only as a checked literal.
#pragma once

#include "objmgr/Query.h"
#include "platform/base/Types.h"

#include <string>

// What the Filter Condition dialog ends with: the column by its label, the operator by its display text,
// the prompt ("?" for a fixed value) and the typed from- and to-texts (empty: asked when the query runs).
struct TypedCondition {
    std::string columnLabel;
    std::string operatorText;
    std::string prompt;
    std::string from;
    std::string to;
};

// The line of the filter list: label, operator and value(s), "?" for a value asked at run time.
std::string ConditionLine(const CQuery& query, const QueryCondition& condition);
// The stored value's parts as the user types them: for " BETWEEN " the bounds on each side of ",,", else
// the whole value and an empty to-part. A part that is empty or "?" shows as "?".
void ConditionDisplayParts(const CQuery& query, const QueryCondition& condition, std::string& from,
                           std::string& to);
// The stored form of typed texts: each text becomes the literal of its column's type (an empty text "?"),
// " BETWEEN " keeps both bounds separated by ",,". An operator outside the operator table keeps
// `unknownOperator`, the SQL text the condition had. FALSE with `refused` the text that is no value of the
// column's type; the condition is then unchanged.
BOOL StoredCondition(const CQuery& query, const TypedCondition& typed, const std::string& unknownOperator,
                     QueryCondition& condition, std::string& refused);
