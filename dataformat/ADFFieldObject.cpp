/*
 * Checks a field row before it is stored and carries delete and rename on to the member rows that
 * name the field. Full validation runs the name check, the literal check and the base class check
 * in that order and stops at the first failure. Delete and rename let the base class act first and
 * follow the two naming relations only when it succeeded.
 */
#include "dataformat/ADFFieldObject.h"

#include "core/EDIObRow.h"
#include "core/LiteralCheck.h"
#include "core/TypedValue.h"
#include "dataformat/ADFCascade.h"
#include "dataformat/ADFNameInUse.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlText.h"

IMPLEMENT_DYNCREATE(CADFFieldObject, CEDIObject)

namespace {
// Record and structure member rows of type "FIELD" that name the field.
constexpr int kNamingRelations[] = {1, 2};

struct MappedDirection {
    int flagField;
    char kind;
};
constexpr MappedDirection kDirections[] = {{adf::kSendMapField, 'S'}, {adf::kReceiveMapField, 'R'}};

// A null value, or one that does not convert to an integer, counts as not set, so that direction
// gets no literal check.
BOOL IsFlagSet(const CEDIObRow* row, int field) {
    LONG flag = 0;
    const void* value = row->GetValue(field);
    return value && ConvertTypedValue(tcInteger, &flag, row->GetColumnType(field), value) && flag != 0;
}
} // namespace

BOOL CADFFieldObject::ValidateRow(CEDIObRow* row) {
    if (GetAction() == opImport || GetRoot()->GetExistingPolicy() != policyRefuse)
        return CEDIObject::ValidateRow(row);
    return CheckChangedADFName(row, adf::kFieldNameField, GetLogicalDB()) && CheckMappingLiteral(row) &&
           CEDIObject::ValidateRow(row);
}

BOOL CADFFieldObject::CheckMappingLiteral(CEDIObRow* row) {
    const std::string name = CtlFieldText(row, adf::kFieldNameField);
    const std::string dataType = CtlFieldText(row, adf::kDataTypeField);
    const std::string literal = CtlFieldText(row, adf::kMappingLiteralField);
    // A field mapped both ways has the same literal checked twice, as 'S' and then as 'R'; a field
    // mapped in neither direction passes whatever its literal holds.
    for (const MappedDirection& direction : kDirections) {
        if (!IsFlagSet(row, direction.flagField))
            continue;
        if (!CheckLiteral(MakeLiteralRecord("", name, dataType, {}, literal, direction.kind)))
            return FALSE;
    }
    return TRUE;
}

BOOL CADFFieldObject::DeleteRecord() {
    return CEDIObject::DeleteRecord() && DeleteThroughRelations(*this, kNamingRelations);
}

BOOL CADFFieldObject::RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) {
    return CEDIObject::RenameRecord(oldRow, newRow) &&
           RenameThroughRelations(*this, kNamingRelations, oldRow, newRow);
}
