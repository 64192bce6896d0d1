/*
 * Reads or stores a row's value by column name, for callers that do not know the field numbers.
 * Both functions share one lookup, which scans the table description for the name and turns the
 * column's index into the object's field number.
 */
#include "dataformat/ADFRowColumns.h"

#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"

#include <cstring>

namespace {
int FieldOfColumn(const CEDIObRow* row, const char* column) {
    const CEDIObject* object = row ? row->GetObject() : nullptr;
    if (object == nullptr || object->GetObSet() == nullptr)
        return -1;
    const auto columns = object->GetObSet()->GetTableDesc()->columns;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (std::strcmp(columns[i].name, column) == 0)
            return object->FindField(static_cast<int>(i));
    // The lookup gives -1 for a missing row, object, recordset or column, so the callers need one
    // test only.
    return -1;
}
} // namespace

std::string RowColumnText(const CEDIObRow* row, const char* column) {
    const int field = FieldOfColumn(row, column);
    return field < 0 ? std::string() : CtlFieldText(row, field);
}

BOOL SetRowColumnText(CEDIObRow* row, const char* column, const std::string& text) {
    const int field = FieldOfColumn(row, column);
    return field >= 0 && row->SetValue(field, tcText, &text, FALSE, TRUE);
}
