// The grid of the HL qualification dialog: one join row per mapping of the loop, showing its base node
// number, node number, HL03 code, parent's HL03 code and path. The mapping rows stay the page's.
#pragma once

#include "editor/EDIJoinRow.h"
#include "editor/JoinTable.h"

#include <vector>

class CEDIObRow;

class CDlgMapHLGridRow : public CEDIJoinRow {
    DECLARE_DYNCREATE(CDlgMapHLGridRow)

public:
    CDlgMapHLGridRow();
    void AttachMapping(CEDIObRow* mapping);
};

class CDlgMapHLGridTable : public CEDIJoinTable {
    DECLARE_DYNCREATE(CDlgMapHLGridTable)

public:
    // One grid row per mapping, in the order given; FALSE when one cannot be made.
    BOOL LoadRows(const std::vector<CEDIObRow*>& mappings);
    void DeleteAll();
};
