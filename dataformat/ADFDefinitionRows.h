// The rows of one data-format table (a kind's own rows or its member rows) of one dictionary, read with a
// single statement and kept by the name the table is looked up by, each name's rows in key order (member
// rows by sequence number). The element walk of a document definition serves every element from here, so
// the statements it sends do not grow with the number of elements.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <unordered_map>
#include <vector>

struct EDIObjectContext;

// The values the element walk takes from a row; a column the table lacks, or a NULL, reads as empty or 0.
struct ADFDefinitionRow {
    std::string description;
    std::string recordIdInfoName;
    std::string recordId;
    std::string dataType;
    long fieldLength = 0;
    std::string memberName;
    std::string memberType;
    std::string area;
    long maxUse = 0;
    long infiniteLoop = 0;
};

class CADFDefinitionRows {
public:
    // Reads every row of the kind's table in the dictionary, kept by the text of `nameField`. FALSE when the
    // read failed (its recordset has reported why); what was kept before is dropped either way.
    BOOL Read(EDIObjectContext* context, int objectKind, int nameField, const std::string& dictionary);
    BOOL IsRead() const { return m_read; }
    // The rows of the name in key order; empty for a name without rows.
    const std::vector<ADFDefinitionRow>& Find(const std::string& name) const;
    // The table read, with its qualifier: messages name it.
    const std::string& GetTableName() const { return m_tableName; }
    void Clear();

private:
    BOOL m_read = FALSE;
    std::string m_tableName;
    std::unordered_map<std::string, std::vector<ADFDefinitionRow>> m_rows;
};
