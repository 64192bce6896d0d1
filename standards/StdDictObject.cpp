/*
 * Adds the rules of a dictionary to the general object that owns members: which names are refused,
 * how long a new name may be, what an export takes along and which further rows follow a rename.
 * Field lengths and renames build on the base class, while validation and export options are
 * answered here alone.
 */
#include "standards/StdDictObject.h"

#include "core/EDIObRow.h"
#include "editor/CtlText.h"
#include "exchange/exportoptions/StdExportOptionsDlg.h"
#include "services/MessageLog.h"
#include "standards/StandardsKinds.h"

#include <algorithm>
#include <string_view>

IMPLEMENT_DYNCREATE(CStdDictObject, CMemberOwnerObject)

namespace {
constexpr const char* kModule = "stddict";
constexpr UINT kReservedName = 15218;
// The envelope standards are stored under these names.
constexpr std::string_view kReservedNames[] = {"E", "I", "T", "U", "X"};
// Map rule usages, map syntax rows and map references (by dictionary and by the name they refer to).
constexpr int kNamingRelations[] = {15, 16, 17, 18};
} // namespace

BOOL CStdDictObject::ValidateRow(CEDIObRow* row) {
    // The whole name is compared, case included: "X" is refused, "X12" and "x" pass.
    const std::string name = CtlFieldText(row, stdkind::kDictNameField);
    if (std::find(std::begin(kReservedNames), std::end(kReservedNames), name) == std::end(kReservedNames))
        return TRUE;
    GetMessageLog().ReportMessage(kModule, __LINE__, kReservedName);
    return FALSE;
}

int CStdDictObject::GetFieldLength(int field, CEDIObRow* row) {
    // The short limit holds only while a name is being given, so in other actions the name field
    // keeps the base class's length.
    const int action = GetAction();
    if (field == stdkind::kDictNameField && (action == opNew || action == opCopy || action == opRename))
        return kNewNameLength;
    return CMemberOwnerObject::GetFieldLength(field, row);
}

BOOL CStdDictObject::GetExportOptions(ExportOptions& options, CEIFile*, CEDIObRow* row) {
    CStdExportOptionsDlg dialog(CStdExportOptionsDlg::kDictionaryTemplateId);
    // Without a row of its own the export takes the envelope type from the current row.
    dialog.SetEnvelopeType(CtlFieldText(row ? row : GetCurrentRow(), stdkind::kEnvelopeTypeField));
    // On Cancel the export types are not added, so the options stay as they came.
    return dialog.DoModal() == IDOK && dialog.AddExportTypes(*this, options);
}

BOOL CStdDictObject::RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) {
    // The rows that name the dictionary are changed only after the base class has renamed the
    // record; if that fails they keep the old name.
    return CMemberOwnerObject::RenameRecord(oldRow, newRow) &&
           RenameNamingRows(oldRow, newRow, kNamingRelations);
}
