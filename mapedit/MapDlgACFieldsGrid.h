// The lines of the application control fields grid: one per entry of the dialog, over the entry's working
// row, showing PATH, FIELD, LENGTH and SEQNO. Deleting a line marks its working row deleted, new or not: the
// dialog decides on OK what becomes of it.
#pragma once

#include "editor/EDIJoinRow.h"
#include "editor/JoinTable.h"

class CEDIObRow;

class CDlgMapACFieldsGridRow : public CEDIJoinRow {
    DECLARE_DYNCREATE(CDlgMapACFieldsGridRow)

public:
    enum Item : int { pathItem = 0, fieldItem = 1, lengthItem = 2, seqNoItem = 3, itemCount = 4 };

    CDlgMapACFieldsGridRow();
    void Bind(CEDIObRow* working, BOOL editable);
    BOOL SetCellText(int item, const std::string& text, BOOL validate, BOOL markModified) override;
};

class CDlgMapACFieldsGridTable : public CEDIJoinTable {
    DECLARE_DYNCREATE(CDlgMapACFieldsGridTable)

public:
    // Appends a line over the working row; nullptr when it cannot be made.
    CDlgMapACFieldsGridRow* AddEntryRow(CEDIObRow* working, BOOL editable);
    // One line per working row, in order.
    BOOL LoadRows(const std::vector<CEDIObRow*>& working, BOOL editable);
    // Deletes every line; the working rows stay the dialog's.
    void DeleteAll();
};
