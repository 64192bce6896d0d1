/*
 * Decides whether a name can still be taken in a dictionary, going from the cheapest test to the
 * dearest: the dictionary's own name, then one UNION over the four element tables, then the format
 * table. The first hit ends the search and is reported. A row check in front of it skips rows
 * whose key fields did not change.
 */
#include "dataformat/ADFNameInUse.h"

#include "core/EDIObRow.h"
#include "core/ObjectRegistry.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlText.h"
#include "objmgr/ActionQuery.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <vector>

namespace {

constexpr const char* kSourceName = "Adfobj";
constexpr UINT kNameInUse = 16300;

// The loops, records, structures and fields of the dictionary with the name, in that order.
constexpr const char* kElementNameSelect =
    "SELECT DICTIONARYNAME, LOOPNAME FROM &HLQ.EDIADFLOOP WHERE DICTIONARYNAME=? AND LOOPNAME=? "
    "UNION SELECT DICTIONARYNAME, RECORDNAME FROM &HLQ.EDIADFRECORD WHERE DICTIONARYNAME=? AND RECORDNAME=? "
    "UNION SELECT DICTIONARYNAME, STRUCTNAME FROM &HLQ.EDIADFSTRUCT WHERE DICTIONARYNAME=? AND STRUCTNAME=? "
    "UNION SELECT DICTIONARYNAME, FIELDNAME FROM &HLQ.EDIADFFIELD WHERE DICTIONARYNAME=? AND FIELDNAME=?";
constexpr const char* kFormatNameSelect =
    "SELECT DICTIONARYNAME, ADFNAME FROM &HLQ.EDIADFHEADER WHERE DICTIONARYNAME=? AND ADFNAME=?";
// Runs the statement as a query of the kind; found tells whether it gave a row.
BOOL FindsRow(CEDILogicalDB* system, int kind, const char* text, std::vector<std::string> values,
              BOOL& found) {
    CActionQuery query(kind);
    if (!query.Open(system) || !query.SetSQL(std::string(text)))
        return FALSE;
    // Both statements fill the two key columns of their kind's table.
    query.SetResultColumns({0, 1});
    query.SetValues(std::move(values));
    if (!query.CQuery::Execute(system, nullptr, FALSE))
        return FALSE;
    // Set only after a successful run, so a FALSE return means the statement failed and says
    // nothing about the name.
    found = query.GetRowCount() > 0;
    return TRUE;
}

} // namespace

BOOL IsADFNameInUse(const std::string& dictionary, const std::string& name, CEDILogicalDB* system) {
    if (dictionary.empty() || name.empty() || !system)
        return FALSE;
    try {
        BOOL used = name == dictionary;
        // The markers are positional: four SELECTs with two markers each take the pair four times.
        // Another SELECT in the UNION needs another pair here.
        if (!used &&
            !FindsRow(system, adf::kLoopKind, kElementNameSelect,
                      {dictionary, name, dictionary, name, dictionary, name, dictionary, name}, used))
            return FALSE;
        if (!used && !FindsRow(system, adf::kFormatKind, kFormatNameSelect, {dictionary, name}, used))
            return FALSE;
        if (!used)
            return TRUE;
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kNameInUse, name,
                                      GetObjectDisplayName(adf::kDictionaryKind), dictionary);
        return FALSE;
    } catch (...) {
        // A check that broke off answers like a taken name, so the caller does not go on with a
        // name nobody could look up.
        ReportCurrentException(kSourceName, __LINE__);
        return FALSE;
    }
}

BOOL CheckChangedADFName(CEDIObRow* row, int nameField, CEDILogicalDB* system) {
    // An unchanged stored row would find itself in the tables and be reported as a duplicate.
    if (!row->IsColumnModified(adf::kDictionaryField) && !row->IsColumnModified(nameField))
        return TRUE;
    // Both current values are passed even if one changed, because a move to another dictionary can
    // clash as well as a new name.
    return IsADFNameInUse(CtlFieldText(row, adf::kDictionaryField), CtlFieldText(row, nameField), system);
}
