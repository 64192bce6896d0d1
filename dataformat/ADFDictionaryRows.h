// CADFDictionaryRows: the data-format tables of the dictionaries one compile reads, each table of a
// dictionary read whole once (with the columns the loaders keep) and held until the owner clears it. The
// compile's driver owns one and hands it to the document definitions of the map and to the compiler's node
// trees of the same formats, so a table both of them need is read once, not once by each.
#pragma once

#include "dataformat/ADFTableRows.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

struct EDIObjectContext;

class CADFDictionaryRows {
public:
    // The rows of the kind's table in the dictionary by the text of `nameField`, read on first use; nullptr
    // when the read failed (its recordset has reported why). A table is always found by the same field.
    const CADFTableRows* Table(EDIObjectContext* context, int objectKind, int nameField,
                               const std::string& dictionary);
    // Drops every table read.
    void Clear() { m_tables.clear(); }

private:
    std::map<std::pair<int, std::string>, std::unique_ptr<CADFTableRows>> m_tables;
};
