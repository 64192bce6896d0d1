/*
 * Supplies the key by which the export follows an EDI syntax row to its control-string rows. The
 * key is built into a member because the caller's arrays receive its address, not a copy; the next
 * key built overwrites it.
 */
#include "mapedit/MapSyntaxObject.h"

#include "core/TypedValue.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "services/RetryLoop.h"

IMPLEMENT_DYNCREATE(CMapSyntaxObject, CEDIObject)

namespace {
constexpr const char* kModule = "MapSyntaxObject.cpp";
}

std::string CMapSyntaxObject::ControlStringKey(const CEDIObRow* row) {
    std::string dictionary = RowText(row, mapfield::syntaxDictionaryName);
    // When the name is all blanks the search gives npos, and npos + 1 wraps to 0, so everything is
    // erased. "ABC  " with document "850" gives "ABC850".
    dictionary.erase(dictionary.find_last_not_of(' ') + 1);
    return dictionary + RowText(row, mapfield::syntaxDocName);
}

BOOL CMapSyntaxObject::AddExportKeys(CEDIObRow* row, int relation, std::vector<const void*>& values,
                                     std::vector<int>& types) {
    if (relation != kControlStringRelation)
        return TRUE;
    // Taken outside the retried block, so each attempt rolls back to the same lengths.
    const std::size_t valueCount = values.size();
    const std::size_t typeCount = types.size();
    return RunWithRetry(kModule, __LINE__, [&] {
        try {
            m_exportKey = ControlStringKey(row);
            values.push_back(&m_exportKey);
            types.push_back(tcText);
        } catch (...) {
            values.resize(valueCount);
            types.resize(typeCount);
            throw;
        }
        return TRUE;
    });
}
