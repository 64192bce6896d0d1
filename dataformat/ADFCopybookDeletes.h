// The statements that clear what an earlier copybook import left under the names a new one writes: the
// member rows of a format, record or structure and a code list with its entries. Every name is bound to a
// marker, never written into the statement.
#pragma once

#include <array>

namespace adf {

enum CopybookDelete : int {
    kDeleteFormatMembers,
    kDeleteRecordMembers,
    kDeleteStructureMembers,
    kDeleteCodeListEntries,
    kDeleteCodeList,
    kCopybookDeleteCount
};

struct CopybookDeleteStatement {
    int kind; // the kind whose table (and qualifier) the statement names
    const char* sql;
};

inline constexpr std::array<CopybookDeleteStatement, kCopybookDeleteCount> kCopybookDeleteStatements{{
    {5201, "DELETE FROM &HLQ.EDIADFHDRMEM WHERE DICTIONARYNAME = ? AND ADFNAME = ?"},
    {5203, "DELETE FROM &HLQ.EDIADFRECMEM WHERE DICTIONARYNAME = ? AND RECORDNAME = ?"},
    {5204, "DELETE FROM &HLQ.EDIADFSTRUCTMEM WHERE DICTIONARYNAME = ? AND STRUCTNAME = ?"},
    {5400, "DELETE FROM &HLQ.EDIPSTV WHERE TBLID = ?"},
    {304, "DELETE FROM &HLQ.EDIPSTD WHERE TBLID = ? AND TBLTYPE = 'V'"},
}};

} // namespace adf
