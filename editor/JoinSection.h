// CJoinSection, CEDIJoinSection: the slot of a join row that holds one object row. The EDI section also
// remembers the action of the row's object when it was attached (a browsed object's rows take no text),
// whether cells may store into it, and whether deleting the join row marks its row for deletion.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

class CEDIObRow;

class CJoinSection : public CObject {
    DECLARE_DYNCREATE(CJoinSection)

public:
    CJoinSection() = default;
    ~CJoinSection() override;

    virtual CJoinSection* SetRow(CEDIObRow* row, BOOL owned);
    virtual void SetRowPtr(CEDIObRow* row);

    CEDIObRow* GetRow() const { return m_pRow; }
    BOOL IsOwned() const { return m_bOwned; }
    // Lets go of the row, destroying it when the section owns it; the owned flag stays.
    void Release();

private:
    CEDIObRow* m_pRow = nullptr;
    BOOL m_bOwned = FALSE;
};

class CEDIJoinSection : public CJoinSection {
    DECLARE_DYNCREATE(CEDIJoinSection)

public:
    CEDIJoinSection() = default;

    // Takes a row in place of the current one, keeping the owned and deleteWithRow flags; a row of a
    // browsed object makes the section read-only.
    virtual void AttachRow(CEDIObRow* row);
    virtual void AttachRowWithState(CEDIObRow* row, BOOL owned, BOOL editable, BOOL deleteWithRow);

    LONG GetAction() const { return m_nAction; }
    BOOL IsEditable() const { return m_bEditable; }
    BOOL GetDeleteWithRow() const { return m_bDeleteWithRow; }

private:
    LONG m_nAction = 0;
    // Every row class attaches its sections with explicit states first; until then nothing is stored.
    BOOL m_bEditable = FALSE;
    BOOL m_bDeleteWithRow = TRUE;
};
