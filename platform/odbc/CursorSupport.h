// Which ODBC cursor a recordset open type asks for, and whether the driver has it.
#pragma once

#include "platform/odbc/Odbc.h"

struct CursorChoice {
    SQLULEN cursorType;
    short error; // the recordset error number to raise, 0 when the driver has the cursor
};

// A dynaset needs a keyset-driven cursor (else 1012) and a snapshot a static one (else 1013), judged from the
// driver's SQL_SCROLL_OPTIONS. A dynamic cursor is asked for as it is and the driver may substitute the
// nearest it has; forward-only always exists.
CursorChoice ChooseCursor(UINT openType, SQLUINTEGER scrollOptions);

// After the statement attribute was set: the error number when the driver substituted another cursor for
// a dynaset or snapshot, else 0.
short CheckGrantedCursor(UINT openType, SQLULEN granted);
