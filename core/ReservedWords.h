// The words a variable name may not be (the parameter of rule 2 of the variable-name fields), spelled
// as the command language has always listed them.
#pragma once

#include <string_view>

inline constexpr std::string_view kReservedWords[] = {
    "FALSE",     "THIS",     "TRUE",      "AND",         "NOT",         "OR",          "EQ",
    "GE",        "GT",       "LE",        "LT",          "NE",          "RD",          "TU",
    "ASSERT",    "BY",       "CASE",      "DO",          "ELSE",        "ELSEIF",      "ENDASSERT",
    "ENDFOR",    "ENDIF",    "ENDSELECT", "FOR",         "IF",          "OTERHWISE",   "SELECT",
    "TO",        "UNTIL",    "WHILE",     "BREAK",       "CLOSETARGET", "CREATE",      "ERROR",
    "HL",        "ITERATE",  "LOOPBREAK", "MAPCHAIN",    "MAPIMBED",    "MAPSWITCH",   "MAPTO",
    "QUALIFY",   "CHAR",     "CONCAT",    "CREATED",     "DATE",        "DATECNV",     "DEFAULT",
    "EXIT",      "FIND",     "FOUND",     "GETPROPERTY", "HEXDECODE",   "HEXENCODE",   "ISEMPTY",
    "LEFT",      "LENGTH",   "LOWER",     "NUMBER",      "NUMFORMAT",   "OCCUR",       "OCCURRENCE",
    "OVERLAY",   "PATTERN",  "RIGHT",     "ROUND",       "SCALE",       "SETPROPERTY", "STRCOMP",
    "STRCOMPI",  "STRCOMPN", "STRCOMPNI", "SUBSTRING",   "TIME",        "TRANSLATE",   "TRIMLEFT",
    "TRIMRIGHT", "TRUNCATE", "UPDATED",   "UPPER",       "VALIDATE",
};
