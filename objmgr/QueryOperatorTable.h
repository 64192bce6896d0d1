// The condition operators of stored queries: the text dialogs show and the SQL text a condition stores.
#pragma once

struct QueryOperator {
    const char* display;
    const char* sql;
};

inline constexpr QueryOperator kQueryOperators[] = {
    {"Equal To", " = "},
    {"Not Equal To", " <> "},
    {"Less Than", " < "},
    {"Less Than or Equal To", " <= "},
    {"Greater Than", " > "},
    {"Greater Than or Equal To", " >= "},
    {"Between", " BETWEEN "},
    {"Like", " LIKE "},
    {"Not Like", " NOT LIKE "},
    {"In The List", " IN "},
    {"Not In The List", " NOT IN "},
    {"Is Empty", " IS NULL "},
    {"Is Not Empty", " IS NOT NULL "},
};
