// Reading and writing one column of a map table row as a number or a text. The model writes its own codes
// without the columns' edit rules; a write marks the owning object modified only when asked.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CEDIObRow;

// The column's value, or `fallback` when the row has none or it is not a number.
LONG RowInteger(const CEDIObRow* row, int field, LONG fallback = -1);
// The column's value as text; empty when the row has none.
std::string RowText(const CEDIObRow* row, int field);

BOOL WriteRowInteger(CEDIObRow* row, int field, LONG value, BOOL markOwner);
BOOL WriteRowText(CEDIObRow* row, int field, const std::string& text, BOOL markOwner);
