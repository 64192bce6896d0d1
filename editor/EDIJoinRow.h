// CEDIJoinRow: a join row over the rows of stored objects. Cell texts come from the rows' typed values,
// stores go through the field's conversion and rules, a key field change moves the grid row to a copy of
// its stored row, and deleting the join row marks or drops the rows of its sections.
#pragma once

#include "editor/CellTextCache.h"
#include "editor/JoinRow.h"

class CEDIJoinRow : public CJoinRow {
    DECLARE_DYNCREATE(CEDIJoinRow)

public:
    CEDIJoinRow() = default;
    CEDIJoinRow(int sectionCount, int itemCount, const CRuntimeClass* sectionClass,
                const CRuntimeClass* itemClass);
    ~CEDIJoinRow() override;

    // A character field's own string in the row; any other field's value converted into a text that the row
    // keeps per item. nullptr without a row or when memory ran out.
    std::string* GetCellText(int item) override;
    // Stores nothing into a missing row or a section that takes no text (and answers TRUE); otherwise the
    // field's answer, which becomes the item's valid flag.
    BOOL SetCellText(int item, const std::string& text, BOOL validate, BOOL markModified) override;
    BOOL CheckKey(int item, std::string* text, int* ch, int selStart, int selEnd) override;
    virtual void AttachSectionRow(int section, CEDIObRow* row, BOOL owned, BOOL editable, BOOL deleteWithRow);

    // A stored row cannot change its key: the item's section moves to a new copy of its row (children
    // included) with the item's field modified, and the old row is marked for deletion.
    BOOL CloneItemRow(int item);
    // The grid's delete: rows never stored are let go, stored rows of sections that delete with the join row
    // are marked for deletion; the join row is then removed.
    void MarkDeleted();

protected:
    BOOL m_bDropNewRows = TRUE;

private:
    CCellTextCache m_cellTexts;
};
