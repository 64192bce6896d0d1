// The entry grids of code lists and translation tables: one join row per entry, its one section the entry
// row, grid column 1 the entry's value and column 2 its description (a code list) or its paired value (a
// translation table). The tables of the three pages hold their own row classes.
#pragma once

#include "editor/EDIJoinRow.h"
#include "editor/JoinTable.h"

#include <vector>

class CEDIObRow;

class CXLationDetailRow : public CEDIJoinRow {
    DECLARE_DYNAMIC(CXLationDetailRow)

public:
    enum Item { kValueItem = 0, kTextItem = 1 };

    CXLationDetailRow();
    // The row takes the entry over: deleting the join row lets it go.
    void Bind(CEDIObRow* entry, BOOL editable);
};

class CStdCLDetailRow : public CXLationDetailRow {
    DECLARE_DYNCREATE(CStdCLDetailRow)
};

class CStdTTFDetailRow : public CXLationDetailRow {
    DECLARE_DYNCREATE(CStdTTFDetailRow)
};

class CStdTTRDetailRow : public CXLationDetailRow {
    DECLARE_DYNCREATE(CStdTTRDetailRow)
};

class CXLationDetailTable : public CEDIJoinTable {
    DECLARE_DYNAMIC(CXLationDetailTable)

public:
    explicit CXLationDetailTable(const CRuntimeClass* rowClass = nullptr) : m_pRowClass(rowClass) {}

    // Appends a join row over the entry; its index, or -1 when the row cannot be made.
    int AddEntry(CEDIObRow* entry, BOOL editable);
    // One join row per entry, in order; FALSE when one cannot be made (the rows made so far stay).
    BOOL Load(const std::vector<CEDIObRow*>& entries, BOOL editable);
    // Deletes every join row, and with them the entry rows they hold.
    void DeleteAll();

private:
    const CRuntimeClass* m_pRowClass;
};

class CStdCLDetailTable : public CXLationDetailTable {
    DECLARE_DYNCREATE(CStdCLDetailTable)

public:
    CStdCLDetailTable() : CXLationDetailTable(RUNTIME_CLASS(CStdCLDetailRow)) {}
};

class CStdTTFDetailTable : public CXLationDetailTable {
    DECLARE_DYNCREATE(CStdTTFDetailTable)

public:
    CStdTTFDetailTable() : CXLationDetailTable(RUNTIME_CLASS(CStdTTFDetailRow)) {}
};

class CStdTTRDetailTable : public CXLationDetailTable {
    DECLARE_DYNCREATE(CStdTTRDetailTable)

public:
    CStdTTRDetailTable() : CXLationDetailTable(RUNTIME_CLASS(CStdTTRDetailRow)) {}
};
