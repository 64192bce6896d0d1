// The statements that clear what an earlier copybook import left under the names a new one writes: the
// member rows of formats, records and structures and code lists with their entries. Each statement clears
// the rows of many names at once: it ends in "IN (", and the caller appends one marker per name; the values
// before the names (the dictionary) are bound to the markers the text holds. No value is ever written into
// the statement.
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

// In the order they run: a code list's entries go before the list.
inline constexpr std::array<CopybookDeleteStatement, kCopybookDeleteCount> kCopybookDeleteStatements{{
    {5201, "DELETE FROM &HLQ.EDIADFHDRMEM WHERE DICTIONARYNAME = ? AND ADFNAME IN ("},
    {5203, "DELETE FROM &HLQ.EDIADFRECMEM WHERE DICTIONARYNAME = ? AND RECORDNAME IN ("},
    {5204, "DELETE FROM &HLQ.EDIADFSTRUCTMEM WHERE DICTIONARYNAME = ? AND STRUCTNAME IN ("},
    {5400, "DELETE FROM &HLQ.EDIPSTV WHERE TBLID IN ("},
    {304, "DELETE FROM &HLQ.EDIPSTD WHERE TBLTYPE = 'V' AND TBLID IN ("},
}};

} // namespace adf
