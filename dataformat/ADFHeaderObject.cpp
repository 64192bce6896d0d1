/*
 * Checks a data format's row before it is stored and asks for its export options. ValidateRow lets
 * the base check go first and then, for a changed key, asks IsNameInUse, which looks for clashes
 * through CountRows and reports the first one it finds. CommitRows runs the raw-data check on a
 * row that still exists and then hands over to the base, whatever that check returned.
 */
#include "dataformat/ADFHeaderObject.h"

#include "core/EDIObRow.h"
#include "core/ObjectRegistry.h"
#include "dataformat/ADFOverviewRows.h"
#include "dataformat/ADFStandardRun.h"
#include "dataformat/ADFStoredRows.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlText.h"
#include "exchange/exportoptions/ExportOptionsDlg.h"
#include "platform/base/Exceptions.h"
#include "services/MessageLog.h"

#include <new>

IMPLEMENT_DYNCREATE(CADFHeaderObject, CADFOwnerObject)

namespace {

constexpr const char* kSourceName = "Adfobj";
constexpr UINT kNameInDictionary = 16300;
constexpr UINT kFormatNameInUse = 16301;
constexpr int kStandardRelation = 17;

// Send usages, rule usages and map rows that name the format or its dictionary; map references by unique
// id first.
constexpr int kNamingRelations[] = {25, 26, 27, 28, 29};
// The member rows copied and exported with the format.
constexpr int kOwnMembersRelation = 9;
constexpr CADFOwnerObject::OwnerKind kFormatOwner{adf::kFormatMemberKind, adf::kFormatNameField,
                                                  kOwnMembersRelation, kNamingRelations};

// The kinds that share the dictionary's name space with the formats, in the order they are counted.
struct ElementNames {
    int kind;
    int nameField;
};
constexpr ElementNames kElementNames[] = {{adf::kLoopKind, adf::kLoopNameField},
                                          {adf::kRecordKind, adf::kRecordNameField},
                                          {adf::kStructureKind, adf::kStructureNameField},
                                          {adf::kFieldKind, adf::kFieldNameField}};

} // namespace

CADFHeaderObject::CADFHeaderObject() : CADFOwnerObject(kFormatOwner) {}

CADFHeaderObject::~CADFHeaderObject() = default;

int CADFHeaderObject::GetStandardRelation() {
    return kStandardRelation;
}

BOOL CADFHeaderObject::CanCreateStandard() {
    return TRUE;
}

BOOL CADFHeaderObject::GetExportOptions(ExportOptions& options, CEIFile*, CEDIObRow*) {
    CExportOptionsDlg dialog(CExportOptionsDlg::kDataFormatTemplateId);
    // AddExportTypes runs only after OK, so a cancelled dialog adds no types to the options.
    return dialog.DoModal() == IDOK && dialog.AddExportTypes(*this, options);
}

BOOL CADFHeaderObject::ValidateRow(CEDIObRow* row) {
    if (!CEDIObject::ValidateRow(row))
        return FALSE;
    // The check is skipped when neither key column changed, because the counts would then find the
    // format's own stored row and take it for a clash.
    if (GetRoot()->GetExistingPolicy() != policyRefuse ||
        (!row->IsColumnModified(adf::kDictionaryField) && !row->IsColumnModified(adf::kFormatNameField)))
        return TRUE;
    return IsNameInUse(row);
}

BOOL CADFHeaderObject::CountRows(int kind, const std::vector<int>& fields,
                                 const std::vector<std::string>& values, BOOL& found) {
    // Cleared first, so a read without a match leaves FALSE. The return value tells only whether
    // the read ran, and callers must test it before they trust found.
    found = FALSE;
    return ReadStoredRows(GetContext(), kind, fields, values, fields,
                          [&found](const CEDIObRow&) { found = TRUE; });
}

BOOL CADFHeaderObject::IsNameInUse(CEDIObRow* row) {
    try {
        const std::string dictionary = CtlFieldText(row, adf::kDictionaryField);
        const std::string name = CtlFieldText(row, adf::kFormatNameField);
        // A format named like its dictionary is taken without any count: "ORDERS" in dictionary
        // "ORDERS" goes straight to the 16300 report below.
        BOOL found = name == dictionary;
        if (!found) {
            if (!CountRows(adf::kFormatKind, {adf::kFormatNameField}, {name}, found))
                return FALSE;
            if (found) {
                GetMessageLog().ReportMessage(kSourceName, __LINE__, kFormatNameInUse, name,
                                              GetObjectDisplayName(adf::kFormatKind));
                return FALSE;
            }
        }
        // Dictionary and name must both match here: a record "INVOICE" in dictionary "A" does not
        // block a format "INVOICE" in dictionary "B". The loop ends at the first hit.
        for (std::size_t i = 0; !found && i < std::size(kElementNames); ++i)
            if (!CountRows(kElementNames[i].kind, {adf::kDictionaryField, kElementNames[i].nameField},
                           {dictionary, name}, found))
                return FALSE;
        if (!found)
            return TRUE;
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kNameInDictionary, name,
                                      GetObjectDisplayName(adf::kDictionaryKind), dictionary);
        return FALSE;
    } catch (const CMemoryException&) {
        // A name that could not be checked for lack of memory is refused, as after a failed count.
        return FALSE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}

BOOL CADFHeaderObject::CommitRows() {
    // A deleted format has nothing left to check.
    CEDIObRow* row = GetCurrentRow();
    if (row && row->HasData() && !row->IsGone())
        CheckRawDataFields();
    return CADFOwnerObject::CommitRows();
}
