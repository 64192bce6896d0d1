// CJoinTable, CEDIJoinTable: the ordered join rows behind one detail grid, owned by the table. The EDI table
// also names the object whose rows it joins; page tables derive from it and load it.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <vector>

class CEDIJoinRow;
class CEDIObject;
class CJoinRow;

class CJoinTable : public CObject {
    DECLARE_DYNCREATE(CJoinTable)

public:
    CJoinTable() = default;
    // Creates n rows of the class; throws CMemoryException when one cannot be created.
    CJoinTable(int n, const CRuntimeClass* rowClass);
    ~CJoinTable() override;

    // Appends n rows made by the class; a creation that fails stops there and answers FALSE, keeping the
    // rows made so far.
    BOOL CreateRows(int n, const CRuntimeClass* rowClass);
    BOOL AddRow(const CRuntimeClass* rowClass);

    int GetSize() const { return int(m_rows.size()); }
    // nullptr for an index outside the table.
    CJoinRow* GetRowAt(int i) const;
    void RemoveRowAt(int i);
    // Empties the table without destroying its rows.
    void RemoveAll() { m_rows.clear(); }
    // Puts the rows that order names first, in that order; the others follow in their former order. Indexes
    // outside the table or named twice are passed over. FALSE (table unchanged) when memory ran out.
    BOOL Reorder(const std::vector<UINT>& order);
    // Drops the rows deleted in the grid, letting their sections go of their rows first.
    void RemoveDeletedRows();

private:
    std::vector<CJoinRow*> m_rows; // owned
};

class CEDIJoinTable : public CJoinTable {
    DECLARE_DYNCREATE(CEDIJoinTable)

public:
    CEDIJoinTable() = default;
    CEDIJoinTable(int n, const CRuntimeClass* rowClass) : CJoinTable(n, rowClass) {}

    // nullptr for an index outside the table or a row that is not an EDI join row.
    CEDIJoinRow* GetRowAt(int i) const;
    // The index of the row added last.
    int GetLastIndex() const { return GetSize() - 1; }

protected:
    CEDIObject* m_pObject = nullptr; // the object whose rows the table joins, not owned
};
