/*
 * Walks the rows of one child relation through a callback and converts column values, whatever
 * type they are stored in, to a number or a text.
 */
#include "compile/transform/MapCSRowReader.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"

#include <memory>

BOOL ReadRelationRows(CEDIObRow& owner, int relation, const std::vector<int>& fields,
                      const std::function<BOOL(CEDIObRow&)>& each) {
    CEDIObject* child = owner.OpenChildSelecting(relation, -1, TRUE, nullptr, nullptr, TRUE, fields);
    if (!child)
        return FALSE;
    // The compile reads each table once: the child object is not left behind on the map's row, where a
    // later save would visit it.
    std::unique_ptr<CEDIObject> owned(owner.TakeChildObject(relation));
    CEDIObRow* row = nullptr;
    BOOL read = child->ReadFirstRow(row, FALSE, TRUE);
    // The same row serves for all records, so `each` must copy what it wants to keep. When it
    // answers FALSE no further row is fetched, but the set is still closed below.
    while (read && row && !child->IsEOF()) {
        read = each(*row);
        if (read)
            read = child->ReadNextRow(row, FALSE, FALSE);
    }
    child->CloseSet();
    return read;
}

LONG RowNumber(const CEDIObRow& row, int field, LONG fallback) {
    const void* value = row.GetValue(field);
    LONG number = fallback;
    // The fallback is returned apart from `number`, so whatever a failed conversion left there is
    // not used.
    if (!value || !ConvertTypedValue(tcInteger, &number, row.GetColumnType(field), value))
        return fallback;
    return number;
}

std::string RowString(const CEDIObRow& row, int field) {
    const void* value = row.GetValue(field);
    std::string text;
    if (value && !ConvertTypedValue(tcText, &text, row.GetColumnType(field), value))
        text.clear();
    return text;
}
