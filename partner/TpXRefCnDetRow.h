// CTpXRefCnDetRow: one line of a trading partner's contacts grid: the link row of the partner and a contact
// (section 0; its contact name is the line's first column) and the linked contact's row (section 1; its
// title, address, numbers and e-mail address, shown and never edited in the grid).
#pragma once

#include "editor/EDIJoinRow.h"

class CEDIObRow;

class CTpXRefCnDetRow : public CEDIJoinRow {
    DECLARE_DYNCREATE(CTpXRefCnDetRow)

public:
    static constexpr int kContactNameItem = 0;
    // Items 1 to 12 show the contact's fields 1 to 12.
    static constexpr int kItemCount = 13;

    CTpXRefCnDetRow();
    // The line takes the link row over (deleting the line lets it go) and shows the contact it names; FALSE
    // when the contact cannot be read.
    BOOL Bind(CEDIObRow* link, BOOL editable);
    // Reads the contact the link names now (after its name changed); FALSE when it cannot be read.
    BOOL ReadContact();
};
