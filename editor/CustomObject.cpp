/*
 * Gives the label field its fixed length and leaves other fields to CEDIObject.
 */
#include "editor/CustomObject.h"

IMPLEMENT_DYNCREATE(CCustomObject, CEDIObject)

int CCustomObject::GetFieldLength(int field, CEDIObRow* row) {
    return field == kLabelField ? kLabelLength : CEDIObject::GetFieldLength(field, row);
}
