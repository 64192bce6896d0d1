// CCtlListBox: the program's list box: the family's owner, id, states, and filling from object rows.
#pragma once

#include "editor/CtlControl.h"
#include "platform/ui/ListBox.h"

#include <vector>

class CEDIObRow;

class CCtlListBox : public CCtlControl<CListBox> {
public:
    // Adds the column's text of each row in order; FALSE after reporting 15102 when an entry cannot be
    // added (the entries added so far stay).
    BOOL FillFromArray(const std::vector<CEDIObRow*>& rows, int column, BOOL reset);
};
