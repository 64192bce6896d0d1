/*
 * Takes the relation numbers in order, opens the child of each from the object's current row and
 * runs one bulk action on it. The first failure ends the walk with the earlier relations already
 * processed; an empty list gives TRUE.
 */
#include "dataformat/ADFCascade.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"

namespace {

// Gives nullptr when the object has no current row, which both callers turn into FALSE.
CEDIObject* OpenForAction(CEDIObject& object, int relation, int action) {
    CEDIObRow* current = object.GetCurrentRow();
    return current ? current->OpenChild(relation, action, FALSE, nullptr, nullptr, TRUE) : nullptr;
}

} // namespace

BOOL DeleteThroughRelations(CEDIObject& object, std::span<const int> relations) {
    for (int relation : relations) {
        CEDIObject* child = OpenForAction(object, relation, CEDIObject::opDelete);
        if (!child || !child->DeleteAllRows())
            return FALSE;
    }
    return TRUE;
}

BOOL RenameThroughRelations(CEDIObject& object, std::span<const int> relations, CEDIObRow* oldRow,
                            CEDIObRow* newRow) {
    for (int relation : relations) {
        CEDIObject* child = OpenForAction(object, relation, CEDIObject::opRename);
        if (!child || !child->RenameAllRows(oldRow, newRow))
            return FALSE;
    }
    return TRUE;
}
