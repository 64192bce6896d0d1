// CTpXRefCnDetTable: the lines of a trading partner's contacts grid, one per link row of the partner.
#pragma once

#include "editor/JoinTable.h"

#include <vector>

class CEDIObRow;

class CTpXRefCnDetTable : public CEDIJoinTable {
    DECLARE_DYNCREATE(CTpXRefCnDetTable)

public:
    // Appends a line over the link row; its index, or -1 when the line cannot be made or its contact read.
    int AddLink(CEDIObRow* link, BOOL editable);
    // One line per link row, in order; FALSE when one cannot be made.
    BOOL Load(const std::vector<CEDIObRow*>& links, BOOL editable);
    // Deletes every line, and with them the link rows they hold.
    void DeleteAll();
};
