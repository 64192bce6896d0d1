// A stored row's value by its table's column name, read as text or stored from a text (the field's
// conversion): for code that fills rows of other subsystems' tables whose field maps it does not share.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CEDIObRow;

// The column's value as text; empty without a row or without such a column.
std::string RowColumnText(const CEDIObRow* row, const char* column);
// Stores the text into the column's field; FALSE when the row has no such column or refused the value.
BOOL SetRowColumnText(CEDIObRow* row, const char* column, const std::string& text);
