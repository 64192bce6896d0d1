/*
 * Runs one filtered read through a temporary object and passes the rows to a callback. All rows
 * are read before the first call, so a failed read never reaches onRow.
 */
#include "dataformat/ADFStoredRows.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"

#include <memory>

BOOL ReadStoredRows(EDIObjectContext* context, int kind, const std::vector<int>& filterFields,
                    const std::vector<std::string>& values, const std::vector<int>& selectFields,
                    const std::function<void(const CEDIObRow&)>& onRow) {
    auto reader = std::make_unique<CEDIObject>();
    if (!reader->Create(context, kind, nullptr, nullptr, FALSE))
        return FALSE;
    reader->SetOperation(CEDIObject::opBrowse);
    std::vector<const void*> given;
    given.reserve(values.size());
    for (const std::string& value : values)
        given.push_back(&value);
    // Each value is bound as text and belongs to the filter field at the same position.
    const std::vector<int> types(values.size(), tcText);
    std::vector<CEDIObRow*> rows;
    if (!reader->Open(&given, &filterFields, &types, nullptr, nullptr, &selectFields, TRUE, TRUE, TRUE,
                      TRUE) ||
        !reader->ReadAllRows(rows))
        return FALSE;
    // The reader is destroyed on return, so onRow should copy what it needs instead of keeping a
    // row's address.
    for (const CEDIObRow* row : rows)
        onRow(*row);
    return TRUE;
}
