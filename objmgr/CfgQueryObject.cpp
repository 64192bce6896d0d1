/*
 * Applies the import rules for stored queries. DeleteMemberRows compares the current row's type
 * and name with the protected table and clears keepRow on a match, while ValidateRow checks the
 * row's SQL texts during an import. Both translate table columns to field positions through
 * FindField, where a negative result means the field is absent.
 */
#include "objmgr/CfgQueryObject.h"

#include "core/EDIObRow.h"
#include "core/TypedValueRep.h"
#include "objmgr/ProtectedQueryTable.h"
#include "objmgr/QueryMessages.h"
#include "objmgr/StoredSqlText.h"
#include "services/MessageLog.h"

IMPLEMENT_DYNCREATE(CCfgQueryObject, CEDIObject)

namespace {
constexpr int kTypeColumn = 0; // QryType
constexpr int kNameColumn = 1; // QryName
// The texts a query runs as written: its own SELECT statement, WHERE and ORDER BY.
constexpr int kSqlTextColumns[] = {4, 5, 6};
} // namespace

BOOL CCfgQueryObject::IsProtectedQuery(int queryType, const std::string& queryName) {
    // The type range includes both ends, and an entry without a name protects all names in its
    // range.
    for (const ProtectedQuery& entry : kProtectedQueries)
        if (queryType >= entry.firstType && queryType <= entry.lastType &&
            (entry.name == nullptr || queryName == entry.name))
            return TRUE;
    return FALSE;
}

BOOL CCfgQueryObject::DeleteMemberRows(BOOL, BOOL& keepRow) {
    const CEDIObRow* row = GetCurrentRow();
    const int typeField = FindField(kTypeColumn);
    const int nameField = FindField(kNameColumn);
    if (row == nullptr || typeField < 0 || nameField < 0)
        return TRUE;
    const void* type = row->GetValue(typeField);
    const void* name = row->GetValue(nameField);
    if (type != nullptr && name != nullptr && IsProtectedQuery(tv::Long(type), tv::Text(name)))
        keepRow = FALSE;
    // TRUE here does not mean the row is kept; that answer travels in keepRow, which stays
    // untouched when nothing matches.
    return TRUE;
}

BOOL CCfgQueryObject::ValidateRow(CEDIObRow* row) {
    // Actions other than import use the base check; an import does not reach it.
    if (GetAction() != opImport)
        return CEDIObject::ValidateRow(row);
    for (int column : kSqlTextColumns) {
        const int field = FindField(column);
        const void* text = field >= 0 ? row->GetValue(field) : nullptr;
        // An absent field or a null text has nothing to run and passes.
        if (text == nullptr || IsSingleSqlText(tv::Text(text)))
            continue;
        // The name is looked up just for the message, which gets an empty one if it cannot be
        // read.
        const int nameField = FindField(kNameColumn);
        const void* name = nameField >= 0 ? row->GetValue(nameField) : nullptr;
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kQueryTextRefused,
                                      name != nullptr ? tv::Text(name) : std::string());
        return FALSE;
    }
    return TRUE;
}
