// Which of the rows a save inserts may meet a stored record of their key. One SELECT of the records that
// share the key values all those rows have in common (for a child object's rows, the parent's key) tells
// for all of them at once, instead of one read per row.
#pragma once

#include "platform/base/Types.h"

#include <vector>

class CEDIObject;
class CEDIObRow;

// check[i] := TRUE when rows[i] may meet a stored record: its key is among those the SELECT found, or an
// earlier row of the list has it (that row is stored first). Such rows go on to the object's exact check and
// its existing-record question; the others are new for certain. A single row, rows that share no key value
// and a key the object's recordset does not select leave every check TRUE: each row is read on its own.
// After its SELECT the recordset is closed, on its key filter again; FALSE after a reported failure.
BOOL MarkRowsToCheck(CEDIObject& object, const std::vector<CEDIObRow*>& rows, std::vector<char>& check);
