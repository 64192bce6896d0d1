// Reading and writing one column of a map table row as a number or a text. The model writes its own codes
// without the columns' edit rules; a write marks the owning object modified only when asked.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <string_view>

class CEDIObRow;

// The column's value, or `fallback` when the row has none or it is not a number.
LONG RowInteger(const CEDIObRow* row, int field, LONG fallback = -1);
// The column's value as text; empty when the row has none.
std::string RowText(const CEDIObRow* row, int field);
// The value of a character column as the row holds it, which is what RowText copies; nullptr for a row
// without the value or a column of another kind. The tree asks a node's TYPE and SUBTYPE many times over
// while it is built and drawn.
const std::string* RowTextInPlace(const CEDIObRow* row, int field);
// Whether RowText(row, field) is `text`, without a copy of a character column's value.
BOOL RowTextIs(const CEDIObRow* row, int field, std::string_view text);

BOOL WriteRowInteger(CEDIObRow* row, int field, LONG value, BOOL markOwner);
BOOL WriteRowText(CEDIObRow* row, int field, const std::string& text, BOOL markOwner);
