/*
 * Asks the row's object for the field's declared type, so one call reads a number stored in
 * another representation.
 */
#include "partner/UsageFields.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"

LONG UsageFieldNumber(const CEDIObRow* row, int field) {
    const void* value = row->GetValue(field);
    LONG number = 0;
    if (value == nullptr ||
        !ConvertTypedValue(tcInteger, &number, row->GetObject()->GetFieldType(field), value))
        return 0;
    return number;
}
