// The stored objects of code-list entries (kind 5400, CCodelistEntryObject), forward translation entries
// (5402, CFXTableEntryObject) and reverse translation entries (5401, CRXTableEntryObject). In export and
// import files an entry's two fields are as long as its table says, not as long as their columns.
#pragma once

#include "core/EDIObject.h"

#include <optional>
#include <string>
#include <unordered_map>

class CXLationEntryObject : public CEDIObject {
    DECLARE_DYNAMIC(CXLationEntryObject)

public:
    // For the value and its text of a row while exporting or importing: the table's FLD1LEN or FLD2LEN, read
    // once per table (-1 when the table cannot be read); otherwise, and for a table that is not stored or
    // holds no length, the column length.
    int GetFieldLength(int field, CEDIObRow* row) override;
    // Importing or exporting the entries of many tables, the tables' stored lengths are read with one
    // statement for all of them before the entries are validated.
    BOOL ValidateModifiedFields() override;

private:
    // The lengths of the table looked up last, by its whole name.
    struct TableLengths {
        std::string table;
        int first = 0;
        int second = 0;
    };
    BOOL ReadTableLengths(CEDIObRow* row, const std::string& table);

    std::optional<TableLengths> m_lengths;
    // During ValidateModifiedFields: the lengths read for every table of the rows.
    std::unordered_map<std::string, TableLengths> m_readLengths;
};

class CCodelistEntryObject : public CXLationEntryObject {
    DECLARE_DYNCREATE(CCodelistEntryObject)
};

class CFXTableEntryObject : public CXLationEntryObject {
    DECLARE_DYNCREATE(CFXTableEntryObject)
};

class CRXTableEntryObject : public CXLationEntryObject {
    DECLARE_DYNCREATE(CRXTableEntryObject)
};
