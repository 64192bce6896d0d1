// Condition values of stored queries go into the WHERE text as SQL literals. They come from TQuery rows,
// import files and the prompt dialog, so each is checked to be exactly one literal of the column's type
// (or, for the list operators, a parenthesised list of such literals) before it becomes statement text:
// nothing in a value can end the literal and add SQL of its own.
#pragma once

#include "platform/base/Types.h"

#include <string>

// TRUE when text, blanks around it ignored, is a literal of the column type for the SQL operator; literal
// then holds it without those blanks. LIKE and NOT LIKE also take a quoted pattern for a column of any type.
BOOL NormalizeFilterLiteral(const std::string& text, int type, const std::string& sqlOperator,
                            std::string& literal);
